// The thirteen customers of the salon.
#include "FaceRecipe.h"

namespace salon::gen {

using art::Hex;

namespace {

// One base colour gives all three tones: the shadow is that colour darkened by 0.35 and the shine
// is it lightened by 0.35. The braces fill HairLook by position, so the order here must stay the
// order of its fields.
HairLook Hair(HairStyle s, uint32_t color) {
    Rgba c = Hex(color);
    return {s, c, art::Shade(c, -0.35), art::Shade(c, 0.35)};
}

// One style tool a face offers. Its options are set, in order, in the scenes
// the face's tools share, then in `moreScenes` (the lipstick often has one
// option more); `videoId` is the option shown as a video (0: none).
struct Offer {
    std::string tool;        // ToolMode name
    std::string scoreBlock;  // ScoreBlock name
    // Compared with option ids, which count from 1, so the default 0 matches no option. A number
    // past the last option would mark none either.
    int videoId = 0;
    // Offers are filled by position, so one with extra scenes must also spell out its videoId,
    // even when that is 0.
    std::vector<std::string> moreScenes = {};
};

// Makes one StyleList per offer, in the order given, and numbers the options of each from 1. With
// scenes School, Nightclub and prom, the offer {"Lipstick", "Mouth", 4, {"School"}} gets options 1
// School, 2 Nightclub, 3 prom and 4 School, and option 4 is the video. Repeated scenes are kept,
// because an option is told apart by its id and not by its ambience.
std::vector<StyleList> Offers(const std::vector<std::string>& scenes, const std::vector<Offer>& offers) {
    std::vector<StyleList> lists;
    for (const Offer& offer : offers) {
        // A fresh copy for each offer, so that one tool's extra scenes don't reach the tools after
        // it.
        std::vector<std::string> ambiences = scenes;
        ambiences.insert(ambiences.end(), offer.moreScenes.begin(), offer.moreScenes.end());
        StyleList l{offer.tool, offer.scoreBlock, {}};
        // The position in the joined list decides the id. Inserting a scene anywhere but at the
        // end therefore renumbers the later options and moves the video to another scene.
        for (size_t i = 0; i < ambiences.size(); ++i)
            l.options.push_back({int(i) + 1, int(i) + 1 == offer.videoId, ambiences[i]});
        lists.push_back(std::move(l));
    }
    return lists;
}

// Designated initializers must follow the order in which FaceRecipe and FaceShape declare their
// members, and a member left out keeps its default from the header. A shape here thus lists mainly
// what differs from the standard face. skinGlow is left out of each entry because the loop at the
// end derives it from the skin.
std::vector<FaceRecipe> Build() {
    using enum HairStyle;
    std::vector<FaceRecipe> all;

    // School comes twice for the lipstick, as options 1 and 4, while the three other tools stop at
    // option 3. No Lenses tool is offered, so the fixed lens look 5 applies.
    all.push_back({  // A student with porcelain skin and a soft single lid.
        .name = "KoreaGirlFace",
        .shape = {.cheekW = 246, .jawW = 172, .chinY = 196, .chinW = 58, .eyeH = 66},
        .skin = Hex(0xF9DCC8), .skinShade = Hex(0xEDBBA3), .skinLine = Hex(0xC98E78),
        .lipNatural = Hex(0xE3A39A), .blushNatural = Hex(0xF59A9A),
        .iris = Hex(0x4A2E22), .lens = 5, .brow = Hex(0x3A2A26),
        .hair = Hair(LongStraightBangs, 0x2B2326), .hairOptions = {Hair(TwinBuns, 0x6B4430), Hair(LongWavy, 0xA0683F)},
        .monolid = true, .darkCircles = true,
        .ambiences = {"School", "Nightclub", "prom"},
        .styles = Offers({"School", "Nightclub", "prom"}, {{"EyeShadow", "Eye", 3}, {"Eyelash", "Eye", 3},
                                                           {"EyebrowPencil", "eyebrow"},
                                                           {"Lipstick", "Mouth", 4, {"School"}}}),
        .seed = 11});
    // Jaw and chin move down together (112 against 105, 205 against 190), which lengthens the
    // lower face without changing the eyes' height. The videos are prom for the eye shadow and
    // CarRace for the lipstick.
    all.push_back({  // A flamboyant young man with a quiff who wants the full glam.
        .name = "SoGayFace",
        .male = true,
        .shape = {.cheekW = 254, .jawY = 112, .jawW = 200, .chinY = 205, .chinW = 88, .eyeW = 120, .eyeH = 58,
                  .browThick = 20, .browArch = 8, .noseW = 36, .mouthW = 116, .upperLip = 14, .lowerLip = 18},
        .skin = Hex(0xEFC9A6), .skinShade = Hex(0xD9A47E), .skinLine = Hex(0xB07A58),
        .lipNatural = Hex(0xCE8F7E), .blushNatural = Hex(0xEE9A8C),
        .iris = Hex(0x6B4A2A), .lens = 4, .brow = Hex(0x4A3B30),
        .hair = Hair(Quiff, 0x8A5A3C), .hairOptions = {Hair(Pixie, 0xE8DCC4), Hair(Quiff, 0xE79AB6)},
        .monolid = true, .darkCircles = true,
        .ambiences = {"Nightclub", "prom", "CarRace"},
        .styles = Offers({"Nightclub", "prom", "CarRace"}, {{"EyeShadow", "Eye", 2}, {"Lipstick", "Mouth", 3}}),
        .seed = 23});
    // The eyelash offer names no video, so its three options all have isVideo false. The
    // lipstick's fourth option returns to Restaurant and is the video.
    all.push_back({  // A mother with a round face and a chin-length bob.
        .name = "AsianWomenFace",
        .shape = {.cheekW = 262, .jawW = 198, .chinY = 188, .chinW = 86, .eyeW = 118, .eyeH = 60, .browArch = 10},
        .skin = Hex(0xF1C9A5), .skinShade = Hex(0xDDA581), .skinLine = Hex(0xB87C5D),
        .lipNatural = Hex(0xD49486), .blushNatural = Hex(0xEE9588),
        .iris = Hex(0x3F2A1F), .lens = 6, .brow = Hex(0x3A2B22),
        .hair = Hair(Bob, 0x3B2A22), .hairOptions = {Hair(SidePartWaves, 0x6B3F2A), Hair(Ponytail, 0x261D1C)},
        .monolid = true,
        .ambiences = {"Restaurant", "Home", "Market"},
        .styles = Offers({"Restaurant", "Home", "Market"},
                         {{"EyeShadow", "Eye", 3}, {"Eyelash", "Eye"}, {"Lipstick", "Mouth", 4, {"Restaurant"}}}),
        .seed = 37});
    // The scene list names CarRace twice to reach three lens options: ids 1 and 3 share that
    // ambience, while the ambience list needs the name just once. Lenses is the one style tool of
    // this face.
    all.push_back({  // A big-hearted man with a full beard and heavy lids.
        .name = "AfricaManFace",
        .male = true,
        .shape = {.templeW = 244, .cheekW = 262, .jawY = 112, .jawW = 214, .chinY = 210, .chinW = 100, .eyeW = 118,
                  .eyeH = 56, .browThick = 19, .browArch = 7, .noseW = 42, .mouthW = 128, .upperLip = 19,
                  .lowerLip = 25},
        .skin = Hex(0x8A5537), .skinShade = Hex(0x6E3F27), .skinLine = Hex(0x4A2817),
        .lipNatural = Hex(0x7A4334), .blushNatural = Hex(0xB8604E),
        .iris = Hex(0x2E1B12), .lens = 2, .brow = Hex(0x1E1410),
        .hair = Hair(ShortFade, 0x1E1614), .hairOptions = {Hair(Quiff, 0x1E1614), Hair(ShortFade, 0xC89B5B)},
        .droopyLids = true, .fullBeard = true, .darkCircles = true,
        .ambiences = {"CarRace", "Restaurant"},
        .styles = Offers({"CarRace", "Restaurant", "CarRace"}, {{"Lenses", "Eye"}}),
        .seed = 41});
    // Five tools share the three scenes, and the lipstick adds prom again as option 4. The wide
    // temples (248) over a narrow jaw (162) and chin (52) make the heart shape.
    all.push_back({  // A freckled redhead with a heart-shaped face.
        .name = "EuropeGrilFace",
        .shape = {.templeW = 248, .cheekW = 250, .jawW = 162, .chinY = 198, .chinW = 52, .eyeH = 76, .irisR = 34,
                  .browThick = 13, .browArch = 18},
        .skin = Hex(0xFBE0D4), .skinShade = Hex(0xEFC0B1), .skinLine = Hex(0xD1957F),
        .lipNatural = Hex(0xE79A95), .blushNatural = Hex(0xF7908F),
        .iris = Hex(0x4F8A55), .lens = 4, .brow = Hex(0x9A4B2C),
        .hair = Hair(LongWavy, 0xB4532A), .hairOptions = {Hair(Ponytail, 0xE0A06A), Hair(TwinBuns, 0xB4532A)},
        .freckles = true,
        .ambiences = {"prom", "Resort", "Restaurant"},
        .styles = Offers({"prom", "Resort", "Restaurant"},
                         {{"Blush", "face"}, {"EyeShadow", "Eye", 1}, {"Eyelash", "Eye"}, {"EyebrowPencil", "eyebrow"},
                          {"Lipstick", "Mouth", 4, {"prom"}}}),
        .seed = 53});
    // The 0 in the lipstick offer means no video. It has to be written because the extra scene
    // follows it by position, so the fourth option, Home, is an ordinary one.
    all.push_back({  // A bubbly girl with big eyes and twin buns.
        .name = "AsianGrilFace",
        .shape = {.cheekW = 256, .jawW = 190, .chinY = 184, .chinW = 72, .eyeW = 128, .eyeH = 78, .irisR = 35,
                  .mouthW = 104},
        .skin = Hex(0xFADCC4), .skinShade = Hex(0xEDB99C), .skinLine = Hex(0xCE9074),
        .lipNatural = Hex(0xEB9C99), .blushNatural = Hex(0xF89A9E),
        .iris = Hex(0x5A3826), .lens = 1, .brow = Hex(0x4A3226),
        .hair = Hair(TwinBuns, 0x4E3326), .hairOptions = {Hair(LongStraightBangs, 0xB7A2D8), Hair(Bob, 0xC48B4E)},
        .ambiences = {"School", "Home", "templeFair"},
        .styles = Offers({"School", "Home", "templeFair"}, {{"Lenses", "Eye", 3}, {"EyeShadow", "Eye"},
                                                            {"Eyelash", "Eye", 2}, {"Lipstick", "Mouth", 0, {"Home"}}}),
        .seed = 67});
    // y grows downwards, so topY = -372 puts the forehead 12 pixels higher than the default -360,
    // and chinY = 204 puts the chin 14 lower than 190. Together they make the face 26 pixels
    // longer.
    all.push_back({  // A graceful woman with golden skin and long side-parted waves.
        .name = "ThailandFace",
        .shape = {.topY = -372, .cheekW = 244, .jawW = 174, .chinY = 204, .eyeW = 128, .eyeH = 66, .eyeTilt = 9,
                  .noseW = 34},
        .skin = Hex(0xE2B183), .skinShade = Hex(0xC98F60), .skinLine = Hex(0xA06A42),
        .lipNatural = Hex(0xC07C6A), .blushNatural = Hex(0xE08878),
        .iris = Hex(0x3B2418), .lens = 2, .brow = Hex(0x2A1C16),
        .hair = Hair(SidePartWaves, 0x2A1E1A),
        .hairOptions = {Hair(Ponytail, 0x3A2A22), Hair(LongStraightBangs, 0x7A5238)},
        .ambiences = {"Resort", "templeFair", "Market"},
        .styles = Offers({"Resort", "templeFair", "Market"},
                         {{"EyeShadow", "Eye", 2}, {"Eyelash", "Eye"}, {"Lipstick", "Mouth", 4, {"Resort"}}}),
        .seed = 71});
    // The first lens option, Nightclub, is the video. The same scene closes the lipstick's list as
    // option 4, which is a video as well. The second dress-up look keeps the afro puffs and
    // changes their colour alone.
    all.push_back({  // A cheerful girl with rich dark skin and afro puffs.
        .name = "AfricaGirlFace",
        .shape = {.cheekW = 262, .jawW = 194, .chinW = 76, .eyeH = 76, .irisR = 34, .noseW = 40, .mouthW = 122,
                  .upperLip = 20, .lowerLip = 26},
        .skin = Hex(0x6E4029), .skinShade = Hex(0x56301D), .skinLine = Hex(0x3A1E10),
        .lipNatural = Hex(0x6A3428), .blushNatural = Hex(0xA8524A),
        .iris = Hex(0x3A2214), .lens = 3, .brow = Hex(0x1A100C),
        .hair = Hair(AfroPuffs, 0x231816), .hairOptions = {Hair(Braids, 0x6A2432), Hair(AfroPuffs, 0xB07A40)},
        .darkCircles = true,
        .ambiences = {"Nightclub", "CarRace", "prom"},
        .styles = Offers({"Nightclub", "CarRace", "prom"},
                         {{"Lenses", "Eye", 1}, {"EyeShadow", "Eye"}, {"Eyelash", "Eye", 3}, {"Blush", "face"},
                          {"Lipstick", "Mouth", 4, {"Nightclub"}}}),
        .seed = 83});
    // Hair isn't set, so the style stays None and there are no dress-up hairstyles. The species
    // also switches FaceArt to the animal drawings of brows, nose and mouth, which read the same
    // shape fields. The ambience list and the scenes of the style options are separate: the first
    // holds Home, the second also Resort and School.
    all.push_back({  // A tiger cub with tangled fur.
        .name = "AnimalTigerFace",
        .species = Species::Tiger,
        .shape = {.topY = -340, .templeW = 262, .cheekY = -10, .cheekW = 292, .jawY = 100, .jawW = 250,
                  .chinY = 196, .chinW = 130, .eyeX = 126, .eyeY = -95, .eyeW = 110, .eyeH = 78, .eyeTilt = 6,
                  .irisR = 33, .browY = -185, .noseY = 36, .noseW = 44, .mouthY = 116, .mouthW = 110,
                  .earY = -300, .earH = 78, .earW = 80, .neckW = 120},
        .skin = Hex(0xF39A3B), .skinShade = Hex(0xD9782A), .skinLine = Hex(0x8A4A1C),
        .lipNatural = Hex(0xE98A8A), .blushNatural = Hex(0xFF9A8A),
        .iris = Hex(0xE9B22D), .lens = 2, .brow = Hex(0x3A2A22),
        .fur2 = Hex(0x3A2A22),
        .ambiences = {"Home"},
        .styles = Offers({"Home", "Resort", "School"}, {{"Blush", "face"}, {"Lipstick", "Mouth", 3}}),
        .seed = 97});
    // Ears at earY = -430 with a height of 230 need far more room above the head than on the other
    // faces. The mouth sits at 98 instead of the default 114, and the teeth, the muzzle line and
    // the line from the nose are all placed from that value.
    all.push_back({  // A white rabbit with long ears and crooked teeth.
        .name = "AnimalRabbitFace",
        .species = Species::Rabbit,
        .shape = {.topY = -336, .templeY = -230, .templeW = 214, .cheekY = -10, .cheekW = 262, .jawY = 108,
                  .jawW = 212, .chinY = 196, .chinW = 96, .eyeX = 114, .eyeY = -88, .eyeW = 112, .eyeH = 84,
                  .irisR = 36, .browY = -178, .noseY = 34, .noseW = 30, .mouthY = 98, .mouthW = 86,
                  .earY = -430, .earH = 230, .earW = 62, .neckW = 110},
        .skin = Hex(0xFFF7F0), .skinShade = Hex(0xEADBD2), .skinLine = Hex(0xB39C92),
        .lipNatural = Hex(0xF4A8B4), .blushNatural = Hex(0xFFA3B5),
        .iris = Hex(0x5B2C3A), .lens = 5, .brow = Hex(0xB39C92),
        .fur2 = Hex(0xF7B2C0),
        .ambiences = {"Home"},
        .styles = Offers({"Home", "Market", "templeFair"}, {{"Lipstick", "Mouth", 2}}),
        .seed = 101});
    // Hair and the second dress-up look use the same pink, so that option changes the cut but not
    // the colour. The blush is scored in the face block, the shadow and lashes in the eye block.
    all.push_back({  // A sweet girl with pastel pink hair and round cheeks to lift.
        .name = "AsianGril2Face",
        .shape = {.cheekW = 240, .jawW = 168, .chinY = 192, .chinW = 58, .eyeH = 76, .irisR = 34, .mouthW = 100},
        .skin = Hex(0xFCE6D8), .skinShade = Hex(0xF0C6B2), .skinLine = Hex(0xD59D86),
        .lipNatural = Hex(0xEFA4A4), .blushNatural = Hex(0xFFA0A8),
        .iris = Hex(0x5D3B2B), .lens = 1, .brow = Hex(0x8A5E50),
        .hair = Hair(LongStraightBangs, 0xF2A7C3), .hairOptions = {Hair(TwinBuns, 0x9ED9C6), Hair(Bob, 0xF2A7C3)},
        .ambiences = {"SnowMountain", "Home", "Resort"},
        .styles = Offers({"SnowMountain", "Home", "Resort"}, {{"Blush", "face"}, {"EyeShadow", "Eye", 2},
                                                              {"Eyelash", "Eye"}, {"Lipstick", "Mouth", 4, {"Home"}}}),
        .seed = 113});
    // An eyeTilt of 11, the largest of all the faces, with a low eyeH of 62 gives the cat eyes.
    // Cheek width isn't set and stays at the default 248.
    all.push_back({  // A cool girl with a blue-black pixie cut and cat eyes.
        .name = "AsianGril3Face",
        .shape = {.jawW = 166, .chinY = 200, .chinW = 48, .eyeW = 128, .eyeH = 62, .eyeTilt = 11, .browThick = 13,
                  .browArch = 18},
        .skin = Hex(0xF3D2B8), .skinShade = Hex(0xE1AF92), .skinLine = Hex(0xBF8A6D),
        .lipNatural = Hex(0xD99890), .blushNatural = Hex(0xF2938F),
        .iris = Hex(0x2E2A2E), .lens = 6, .brow = Hex(0x22202A),
        .hair = Hair(Pixie, 0x22263A), .hairOptions = {Hair(Bob, 0xC9CCD6), Hair(Ponytail, 0x22263A)},
        .ambiences = {"Nightclub", "CarRace", "School"},
        .styles = Offers({"Nightclub", "CarRace", "School"}, {{"Eyeliner", "Eye", 1}, {"EyebrowPencil", "eyebrow"},
                                                              {"Lipstick", "Mouth", 4, {"Nightclub"}}}),
        .seed = 127});
    // Two scenes are stretched to three by repeating Market, and the lipstick adds Resort. Its
    // options thus alternate Market, Resort, Market, Resort, with the last as the video.
    all.push_back({  // A tall girl with long box braids.
        .name = "AfricaGirl2Face",
        .shape = {.topY = -374, .cheekW = 250, .jawW = 178, .chinY = 202, .chinW = 62, .eyeH = 68, .noseW = 38,
                  .mouthW = 118, .upperLip = 19, .lowerLip = 24},
        .skin = Hex(0xB07A52), .skinShade = Hex(0x94603D), .skinLine = Hex(0x6C4127),
        .lipNatural = Hex(0x9A5A48), .blushNatural = Hex(0xD0705E),
        .iris = Hex(0x4A2A18), .lens = 3, .brow = Hex(0x2A1810),
        .hair = Hair(Braids, 0x2A1A16), .hairOptions = {Hair(AfroPuffs, 0x2A1A16), Hair(LongWavy, 0x6A3A22)},
        .ambiences = {"Market", "Resort"},
        .styles = Offers({"Market", "Resort", "Market"},
                         {{"Lenses", "Eye", 2}, {"Blush", "face"}, {"Lipstick", "Mouth", 4, {"Resort"}}}),
        .seed = 131});

    // Every face's glow is its skin lightened by half.
    for (FaceRecipe& f : all) f.skinGlow = art::Shade(f.skin, 0.5);
    return all;
}

}  // namespace

// The list is built on the first call and then lives unchanged until the program ends. References
// to its recipes, such as the one a FaceBuilder keeps, therefore stay valid, and C++ makes the
// first call build it once even when threads race for it.
const std::vector<FaceRecipe>& AllFaces() {
    static const std::vector<FaceRecipe> faces = Build();
    return faces;
}

}  // namespace salon::gen
