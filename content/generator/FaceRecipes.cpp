// The thirteen customers of the salon.
#include "FaceRecipe.h"

namespace salon::gen {

using art::Hex;

namespace {

HairLook Hair(HairStyle s, uint32_t color) {
    Rgba c = Hex(color);
    return {s, c, art::Shade(c, -0.35), art::Shade(c, 0.35)};
}

StyleList Styles(std::string tool, std::string block, std::vector<std::string> ambiences, int videoId = 0) {
    StyleList l{std::move(tool), std::move(block), {}};
    for (size_t i = 0; i < ambiences.size(); ++i)
        l.options.push_back({int(i) + 1, int(i) + 1 == videoId, ambiences[i]});
    return l;
}

void Skin(FaceRecipe& f, uint32_t skin, uint32_t shade, uint32_t line, uint32_t lip, uint32_t blush) {
    f.skin = Hex(skin);
    f.skinShade = Hex(shade);
    f.skinLine = Hex(line);
    f.skinGlow = art::Shade(Hex(skin), 0.5);
    f.lipNatural = Hex(lip);
    f.blushNatural = Hex(blush);
}

std::vector<FaceRecipe> Build() {
    std::vector<FaceRecipe> all;

    {  // A student with porcelain skin and a soft single lid.
        FaceRecipe f;
        f.name = "KoreaGirlFace";
        f.lens = 5;
        f.seed = 11;
        Skin(f, 0xF9DCC8, 0xEDBBA3, 0xC98E78, 0xE3A39A, 0xF59A9A);
        FaceShape& s = f.shape;
        s.chinW = 58;
        s.jawW = 172;
        s.cheekW = 246;
        s.eyeH = 66;
        s.chinY = 196;
        f.iris = Hex(0x4A2E22);
        f.brow = Hex(0x3A2A26);
        f.hair = Hair(HairStyle::LongStraightBangs, 0x2B2326);
        f.hairOptions = {Hair(HairStyle::TwinBuns, 0x6B4430), Hair(HairStyle::LongWavy, 0xA0683F)};
        f.monolid = true;
        f.darkCircles = true;
        f.ambiences = {"School", "Nightclub", "prom"};
        f.styles = {Styles("EyeShadow", "Eye", {"School", "Nightclub", "prom"}, 3),
                    Styles("Eyelash", "Eye", {"School", "Nightclub", "prom"}, 3),
                    Styles("EyebrowPencil", "eyebrow", {"School", "Nightclub", "prom"}),
                    Styles("Lipstick", "Mouth", {"School", "Nightclub", "prom", "School"}, 4)};
        all.push_back(f);
    }
    {  // A flamboyant young man with a quiff who wants the full glam.
        FaceRecipe f;
        f.name = "SoGayFace";
        f.lens = 4;
        f.male = true;
        f.seed = 23;
        Skin(f, 0xEFC9A6, 0xD9A47E, 0xB07A58, 0xCE8F7E, 0xEE9A8C);
        FaceShape& s = f.shape;
        s.jawW = 200;
        s.jawY = 112;
        s.chinW = 88;
        s.chinY = 205;
        s.cheekW = 254;
        s.eyeH = 58;
        s.eyeW = 120;
        s.browThick = 20;
        s.browArch = 8;
        s.noseW = 36;
        s.mouthW = 116;
        s.upperLip = 14;
        s.lowerLip = 18;
        f.iris = Hex(0x6B4A2A);
        f.brow = Hex(0x4A3B30);
        f.hair = Hair(HairStyle::Quiff, 0x8A5A3C);
        f.hairOptions = {Hair(HairStyle::Pixie, 0xE8DCC4), Hair(HairStyle::Quiff, 0xE79AB6)};
        f.monolid = true;
        f.darkCircles = true;
        f.ambiences = {"Nightclub", "prom", "CarRace"};
        f.styles = {Styles("EyeShadow", "Eye", {"Nightclub", "prom", "CarRace"}, 2),
                    Styles("Lipstick", "Mouth", {"Nightclub", "prom", "CarRace"}, 3)};
        all.push_back(f);
    }
    {  // A mother with a round face and a chin-length bob.
        FaceRecipe f;
        f.name = "AsianWomenFace";
        f.lens = 6;
        f.seed = 37;
        Skin(f, 0xF1C9A5, 0xDDA581, 0xB87C5D, 0xD49486, 0xEE9588);
        FaceShape& s = f.shape;
        s.cheekW = 262;
        s.jawW = 198;
        s.chinW = 86;
        s.chinY = 188;
        s.eyeH = 60;
        s.eyeW = 118;
        s.browArch = 10;
        f.iris = Hex(0x3F2A1F);
        f.brow = Hex(0x3A2B22);
        f.hair = Hair(HairStyle::Bob, 0x3B2A22);
        f.hairOptions = {Hair(HairStyle::SidePartWaves, 0x6B3F2A), Hair(HairStyle::Ponytail, 0x261D1C)};
        f.monolid = true;
        f.ambiences = {"Restaurant", "Home", "Market"};
        f.styles = {Styles("EyeShadow", "Eye", {"Restaurant", "Home", "Market"}, 3),
                    Styles("Eyelash", "Eye", {"Restaurant", "Home", "Market"}),
                    Styles("Lipstick", "Mouth", {"Restaurant", "Home", "Market", "Restaurant"}, 4)};
        all.push_back(f);
    }
    {  // A big-hearted man with a full beard and heavy lids.
        FaceRecipe f;
        f.name = "AfricaManFace";
        f.lens = 2;
        f.male = true;
        f.seed = 41;
        Skin(f, 0x8A5537, 0x6E3F27, 0x4A2817, 0x7A4334, 0xB8604E);
        FaceShape& s = f.shape;
        s.templeW = 244;
        s.cheekW = 262;
        s.jawW = 214;
        s.jawY = 112;
        s.chinW = 100;
        s.chinY = 210;
        s.eyeH = 56;
        s.eyeW = 118;
        s.browThick = 19;
        s.browArch = 7;
        s.noseW = 42;
        s.mouthW = 128;
        s.upperLip = 19;
        s.lowerLip = 25;
        f.iris = Hex(0x2E1B12);
        f.brow = Hex(0x1E1410);
        f.hair = Hair(HairStyle::ShortFade, 0x1E1614);
        f.hairOptions = {Hair(HairStyle::Quiff, 0x1E1614), Hair(HairStyle::ShortFade, 0xC89B5B)};
        f.droopyLids = true;
        f.fullBeard = true;
        f.darkCircles = true;
        f.ambiences = {"CarRace", "Restaurant"};
        f.styles = {Styles("Lenses", "Eye", {"CarRace", "Restaurant", "CarRace"})};
        all.push_back(f);
    }
    {  // A freckled redhead with a heart-shaped face.
        FaceRecipe f;
        f.name = "EuropeGrilFace";
        f.lens = 4;
        f.seed = 53;
        Skin(f, 0xFBE0D4, 0xEFC0B1, 0xD1957F, 0xE79A95, 0xF7908F);
        FaceShape& s = f.shape;
        s.templeW = 248;
        s.cheekW = 250;
        s.jawW = 162;
        s.chinW = 52;
        s.chinY = 198;
        s.eyeH = 76;
        s.irisR = 34;
        s.browArch = 18;
        s.browThick = 13;
        f.iris = Hex(0x4F8A55);
        f.brow = Hex(0x9A4B2C);
        f.hair = Hair(HairStyle::LongWavy, 0xB4532A);
        f.hairOptions = {Hair(HairStyle::Ponytail, 0xE0A06A), Hair(HairStyle::TwinBuns, 0xB4532A)};
        f.freckles = true;
        f.ambiences = {"prom", "Resort", "Restaurant"};
        f.styles = {Styles("Blush", "face", {"prom", "Resort", "Restaurant"}),
                    Styles("EyeShadow", "Eye", {"prom", "Resort", "Restaurant"}, 1),
                    Styles("Eyelash", "Eye", {"prom", "Resort", "Restaurant"}),
                    Styles("EyebrowPencil", "eyebrow", {"prom", "Resort", "Restaurant"}),
                    Styles("Lipstick", "Mouth", {"prom", "Resort", "Restaurant", "prom"}, 4)};
        all.push_back(f);
    }
    {  // A bubbly girl with big eyes and twin buns.
        FaceRecipe f;
        f.name = "AsianGrilFace";
        f.lens = 1;
        f.seed = 67;
        Skin(f, 0xFADCC4, 0xEDB99C, 0xCE9074, 0xEB9C99, 0xF89A9E);
        FaceShape& s = f.shape;
        s.cheekW = 256;
        s.jawW = 190;
        s.chinW = 72;
        s.chinY = 184;
        s.eyeH = 78;
        s.eyeW = 128;
        s.irisR = 35;
        s.mouthW = 104;
        f.iris = Hex(0x5A3826);
        f.brow = Hex(0x4A3226);
        f.hair = Hair(HairStyle::TwinBuns, 0x4E3326);
        f.hairOptions = {Hair(HairStyle::LongStraightBangs, 0xB7A2D8), Hair(HairStyle::Bob, 0xC48B4E)};
        f.ambiences = {"School", "Home", "templeFair"};
        f.styles = {Styles("Lenses", "Eye", {"School", "Home", "templeFair"}, 3),
                    Styles("EyeShadow", "Eye", {"School", "Home", "templeFair"}),
                    Styles("Eyelash", "Eye", {"School", "Home", "templeFair"}, 2),
                    Styles("Lipstick", "Mouth", {"School", "Home", "templeFair", "Home"})};
        all.push_back(f);
    }
    {  // A graceful woman with golden skin and long side-parted waves.
        FaceRecipe f;
        f.name = "ThailandFace";
        f.lens = 2;
        f.seed = 71;
        Skin(f, 0xE2B183, 0xC98F60, 0xA06A42, 0xC07C6A, 0xE08878);
        FaceShape& s = f.shape;
        s.topY = -372;
        s.chinY = 204;
        s.cheekW = 244;
        s.jawW = 174;
        s.eyeTilt = 9;
        s.eyeW = 128;
        s.eyeH = 66;
        s.noseW = 34;
        f.iris = Hex(0x3B2418);
        f.brow = Hex(0x2A1C16);
        f.hair = Hair(HairStyle::SidePartWaves, 0x2A1E1A);
        f.hairOptions = {Hair(HairStyle::Ponytail, 0x3A2A22), Hair(HairStyle::LongStraightBangs, 0x7A5238)};
        f.ambiences = {"Resort", "templeFair", "Market"};
        f.styles = {Styles("EyeShadow", "Eye", {"Resort", "templeFair", "Market"}, 2),
                    Styles("Eyelash", "Eye", {"Resort", "templeFair", "Market"}),
                    Styles("Lipstick", "Mouth", {"Resort", "templeFair", "Market", "Resort"}, 4)};
        all.push_back(f);
    }
    {  // A cheerful girl with rich dark skin and afro puffs.
        FaceRecipe f;
        f.name = "AfricaGirlFace";
        f.lens = 3;
        f.seed = 83;
        Skin(f, 0x6E4029, 0x56301D, 0x3A1E10, 0x6A3428, 0xA8524A);
        FaceShape& s = f.shape;
        s.cheekW = 262;
        s.jawW = 194;
        s.chinW = 76;
        s.eyeH = 76;
        s.irisR = 34;
        s.noseW = 40;
        s.mouthW = 122;
        s.upperLip = 20;
        s.lowerLip = 26;
        f.iris = Hex(0x3A2214);
        f.brow = Hex(0x1A100C);
        f.hair = Hair(HairStyle::AfroPuffs, 0x231816);
        f.hairOptions = {Hair(HairStyle::Braids, 0x6A2432), Hair(HairStyle::AfroPuffs, 0xB07A40)};
        f.darkCircles = true;
        f.ambiences = {"Nightclub", "CarRace", "prom"};
        f.styles = {Styles("Lenses", "Eye", {"Nightclub", "CarRace", "prom"}, 1),
                    Styles("EyeShadow", "Eye", {"Nightclub", "CarRace", "prom"}),
                    Styles("Eyelash", "Eye", {"Nightclub", "CarRace", "prom"}, 3),
                    Styles("Blush", "face", {"Nightclub", "CarRace", "prom"}),
                    Styles("Lipstick", "Mouth", {"Nightclub", "CarRace", "prom", "Nightclub"}, 4)};
        all.push_back(f);
    }
    {  // A tiger cub with tangled fur.
        FaceRecipe f;
        f.name = "AnimalTigerFace";
        f.lens = 2;
        f.species = Species::Tiger;
        f.seed = 97;
        Skin(f, 0xF39A3B, 0xD9782A, 0x8A4A1C, 0xE98A8A, 0xFF9A8A);
        f.fur2 = Hex(0x3A2A22);
        FaceShape& s = f.shape;
        s.topY = -340;
        s.templeW = 262;
        s.cheekW = 292;
        s.cheekY = -10;
        s.jawW = 250;
        s.jawY = 100;
        s.chinW = 130;
        s.chinY = 196;
        s.eyeX = 126;
        s.eyeY = -95;
        s.eyeW = 110;
        s.eyeH = 78;
        s.eyeTilt = 6;
        s.irisR = 33;
        s.browY = -185;
        s.noseY = 36;
        s.noseW = 44;
        s.mouthY = 116;
        s.mouthW = 110;
        s.earY = -300;
        s.earH = 78;
        s.earW = 80;
        s.neckW = 120;
        f.iris = Hex(0xE9B22D);
        f.brow = Hex(0x3A2A22);
        f.ambiences = {"Home"};
        f.styles = {Styles("Blush", "face", {"Home", "Resort", "School"}),
                    Styles("Lipstick", "Mouth", {"Home", "Resort", "School"}, 3)};
        all.push_back(f);
    }
    {  // A white rabbit with long ears and crooked teeth.
        FaceRecipe f;
        f.name = "AnimalRabbitFace";
        f.lens = 5;
        f.species = Species::Rabbit;
        f.seed = 101;
        Skin(f, 0xFFF7F0, 0xEADBD2, 0xB39C92, 0xF4A8B4, 0xFFA3B5);
        f.fur2 = Hex(0xF7B2C0);
        FaceShape& s = f.shape;
        s.topY = -336;
        s.templeW = 214;
        s.templeY = -230;
        s.cheekW = 262;
        s.cheekY = -10;
        s.jawW = 212;
        s.jawY = 108;
        s.chinW = 96;
        s.chinY = 196;
        s.eyeX = 114;
        s.eyeY = -88;
        s.eyeW = 112;
        s.eyeH = 84;
        s.irisR = 36;
        s.browY = -178;
        s.noseY = 34;
        s.noseW = 30;
        s.mouthY = 98;
        s.mouthW = 86;
        s.earY = -430;
        s.earH = 230;
        s.earW = 62;
        s.neckW = 110;
        f.iris = Hex(0x5B2C3A);
        f.brow = Hex(0xB39C92);
        f.ambiences = {"Home"};
        f.styles = {Styles("Lipstick", "Mouth", {"Home", "Market", "templeFair"}, 2)};
        all.push_back(f);
    }
    {  // A sweet girl with pastel pink hair and round cheeks to lift.
        FaceRecipe f;
        f.name = "AsianGril2Face";
        f.lens = 1;
        f.seed = 113;
        Skin(f, 0xFCE6D8, 0xF0C6B2, 0xD59D86, 0xEFA4A4, 0xFFA0A8);
        FaceShape& s = f.shape;
        s.cheekW = 240;
        s.jawW = 168;
        s.chinW = 58;
        s.chinY = 192;
        s.eyeH = 76;
        s.irisR = 34;
        s.mouthW = 100;
        f.iris = Hex(0x5D3B2B);
        f.brow = Hex(0x8A5E50);
        f.hair = Hair(HairStyle::LongStraightBangs, 0xF2A7C3);
        f.hairOptions = {Hair(HairStyle::TwinBuns, 0x9ED9C6), Hair(HairStyle::Bob, 0xF2A7C3)};
        f.ambiences = {"SnowMountain", "Home", "Resort"};
        f.styles = {Styles("Blush", "face", {"SnowMountain", "Home", "Resort"}),
                    Styles("EyeShadow", "Eye", {"SnowMountain", "Home", "Resort"}, 2),
                    Styles("Eyelash", "Eye", {"SnowMountain", "Home", "Resort"}),
                    Styles("Lipstick", "Mouth", {"SnowMountain", "Home", "Resort", "Home"}, 4)};
        all.push_back(f);
    }
    {  // A cool girl with a blue-black pixie cut and cat eyes.
        FaceRecipe f;
        f.name = "AsianGril3Face";
        f.lens = 6;
        f.seed = 127;
        Skin(f, 0xF3D2B8, 0xE1AF92, 0xBF8A6D, 0xD99890, 0xF2938F);
        FaceShape& s = f.shape;
        s.jawW = 166;
        s.chinW = 48;
        s.chinY = 200;
        s.eyeTilt = 11;
        s.eyeW = 128;
        s.eyeH = 62;
        s.browArch = 18;
        s.browThick = 13;
        f.iris = Hex(0x2E2A2E);
        f.brow = Hex(0x22202A);
        f.hair = Hair(HairStyle::Pixie, 0x22263A);
        f.hairOptions = {Hair(HairStyle::Bob, 0xC9CCD6), Hair(HairStyle::Ponytail, 0x22263A)};
        f.ambiences = {"Nightclub", "CarRace", "School"};
        f.styles = {Styles("Eyeliner", "Eye", {"Nightclub", "CarRace", "School"}, 1),
                    Styles("EyebrowPencil", "eyebrow", {"Nightclub", "CarRace", "School"}),
                    Styles("Lipstick", "Mouth", {"Nightclub", "CarRace", "School", "Nightclub"}, 4)};
        all.push_back(f);
    }
    {  // A tall girl with long box braids.
        FaceRecipe f;
        f.name = "AfricaGirl2Face";
        f.lens = 3;
        f.seed = 131;
        Skin(f, 0xB07A52, 0x94603D, 0x6C4127, 0x9A5A48, 0xD0705E);
        FaceShape& s = f.shape;
        s.topY = -374;
        s.cheekW = 250;
        s.jawW = 178;
        s.chinW = 62;
        s.chinY = 202;
        s.eyeH = 68;
        s.noseW = 38;
        s.mouthW = 118;
        s.upperLip = 19;
        s.lowerLip = 24;
        f.iris = Hex(0x4A2A18);
        f.brow = Hex(0x2A1810);
        f.hair = Hair(HairStyle::Braids, 0x2A1A16);
        f.hairOptions = {Hair(HairStyle::AfroPuffs, 0x2A1A16), Hair(HairStyle::LongWavy, 0x6A3A22)};
        f.ambiences = {"Market", "Resort"};
        f.styles = {Styles("Lenses", "Eye", {"Market", "Resort", "Market"}, 2),
                    Styles("Blush", "face", {"Market", "Resort", "Market"}),
                    Styles("Lipstick", "Mouth", {"Market", "Resort", "Market", "Resort"}, 4)};
        all.push_back(f);
    }
    return all;
}

}  // namespace

const std::vector<FaceRecipe>& AllFaces() {
    static const std::vector<FaceRecipe> faces = Build();
    return faces;
}

}  // namespace salon::gen
