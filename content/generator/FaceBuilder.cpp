/*
 * Builds the node tree of one face and writes it out as a prefab. Build runs the steps in turn;
 * they share root_, address nodes by path, and mostly follow one pattern: an art_ method supplies
 * a drawing, the drawing is rendered to a picture file, and the placement that comes back
 * positions the sprite on its node. What the player has yet to apply is built inactive. Two orders
 * matter: the right eye comes before the left, which reuses its placements, and BuildLevelItem
 * comes before BuildCorrections, which fills in a list in the component it added.
 */
#include "FaceBuilder.h"

#include <algorithm>
#include <map>

#include "CommonArt.h"
#include "DressUp.h"
#include "HairArt.h"
#include "SortOrder.h"

namespace salon::gen {

namespace o = order;

namespace {

std::string SideName(int side) { return side > 0 ? "Right" : "Left"; }
// Numbers the sides as the tool pictures and usage ids do: right is 0, left is 1. The left brow's
// pencil picture is therefore ToolTex("EyebrowPencil", "1").
int ToolIdOf(int side) { return side > 0 ? 0 : 1; }
const char* LidName(Lid l) { return l == Lid::Half ? "HalfOpen" : (l == Lid::Full ? "FullOpen" : "Closed"); }

// A face with no entry gives 0, which callers read as "no scale of its own" and turn into 1 with
// Or1.
double Table(const std::string& face, const std::map<std::string, double>& t) {
    auto it = t.find(face);
    return it == t.end() ? 0 : it->second;
}

}  // namespace

// Looks up the scale of one tool's picture on one face, or 0 when nothing is set for the pair. The
// modes with branches of their own come first, because their scale can depend on the tool or style
// id; the rest are plain table rows. For example, the tiger's Shaver gives 3 for tool 0, 1.35 for
// tool 1 and 0 for other ids. Names are compared as whole strings, so a key that differs from the
// recipe's name by one letter silently falls through to 0.
double BookScale(const std::string& face, const std::string& mode, int toolId, int styleId) {
    // Built once, on the first call, and shared by all builders after that.
    static const std::map<std::string, std::map<std::string, double>> kinds = {
        {"FacialMask", {{"AfricaGirlFace", 2.4}, {"SoGayFace", 3.1}, {"AsianWomenFace", 3.5}, {"ThailandFace", 3.28}}},
        {"Blush", {{"KoreaGirlFace", 4.4}, {"EuropeGrilFace", 4.5}, {"AsianWomenFace", 3.72}, {"AsianGrilFace", 3.85}}},
        {"EyebrowPencil",
         {{"KoreaGirlFace", 1.5}, {"AfricaGirlFace", 1.8}, {"AfricaManFace", 2.5}, {"EuropeGrilFace", 2},
          {"SoGayFace", 2}, {"AsianWomenFace", 2}, {"ThailandFace", 2.2}, {"AsianGrilFace", 2}}},
        {"Lipstick",
         {{"KoreaGirlFace", 1.8}, {"AfricaGirlFace", 2.5}, {"AfricaManFace", 2.8}, {"EuropeGrilFace", 2},
          {"SoGayFace", 2.3}, {"AsianWomenFace", 2}, {"ThailandFace", 2.2}, {"AsianGrilFace", 2.5}}},
        {"EyeShadow",
         {{"KoreaGirlFace", 2}, {"AfricaGirlFace", 1.7}, {"AfricaManFace", 2}, {"EuropeGrilFace", 2.3},
          {"SoGayFace", 2}, {"AsianWomenFace", 1.5}, {"AsianGrilFace", 2.5}}},
        {"Eyeliner",
         {{"KoreaGirlFace", 1.8}, {"AfricaGirlFace", 1.85}, {"AnimalTigerFace", 2}, {"AnimalRabbitFace", 1.4},
          {"EuropeGrilFace", 2}, {"SoGayFace", 1.7}, {"AsianWomenFace", 1.5}, {"ThailandFace", 2},
          {"AsianGrilFace", 2.2}}},
        {"Foundation",
         {{"KoreaGirlFace", 2.94}, {"AfricaGirlFace", 3.78}, {"AfricaManFace", 3.5}, {"SoGayFace", 3.3},
          {"AsianWomenFace", 3.5}}},
        {"HighLight",
         {{"AfricaGirlFace", 1}, {"AfricaManFace", 1.2}, {"EuropeGrilFace", 1}, {"SoGayFace", 1.2},
          {"AsianWomenFace", 1}, {"AsianGrilFace", 1}}},
        {"BlackheadSticker", {{"SoGayFace", 1.38}, {"ThailandFace", 1.38}}},
    };
    double s = 0;
    // The one case that looks at styleId: style 2 gets 1.5 and the other styles get 2.
    if (mode == "EyeShadow" && face == "KoreaGirlFace") {
        s = styleId == 2 ? 1.5 : 2;
    } else if (mode == "Sprinkler") {
        if (face == "AnimalTigerFace") s = 3.6;
        if (face == "AnimalRabbitFace" && toolId == 0) s = 3.5;
    } else if (mode == "Shaver") {
        if (face == "AnimalTigerFace") s = toolId == 0 ? 3 : (toolId == 1 ? 1.35 : 0);
        if (face == "SoGayFace" && toolId == 0) s = 2.4;
    } else if (mode == "Beard") {
        if (face == "AfricaManFace") s = 2.8;
    } else {
        auto it = kinds.find(mode);
        if (it != kinds.end()) s = Table(face, it->second);
    }
    return s;
}

// art_ keeps references into the recipe passed here and does not copy it, so that recipe must
// outlive the builder.
FaceBuilder::FaceBuilder(const FaceRecipe& recipe, const FaceUsage& usage, const Output& out)
    : recipe_(recipe), usage_(usage), out_(out), art_(recipe), root_(recipe.name) {}

// Renders without touching the tree. It is called directly when a placement is needed more than
// once, as for the mask's sprite and collider, or when a picture file is wanted with no node to
// show it.
Placement FaceBuilder::Picture(const std::string& path, const Draw& d, double scale) const {
    return RenderPicture(out_, path, d, scale);
}

// Renders the picture and shows it on the node at path, using the same picture name for the file
// and for the sprite, so the two cannot drift apart. The node is returned so that callers can add
// components to it.
Node& FaceBuilder::ShowAt(const std::string& path, const std::string& picture, const Draw& d, int order, double scale,
                          bool active) {
    Node& n = root_.At(path);
    n.Show(picture, Picture(picture, d, scale), order);
    n.Active(active);
    return n;
}

bool FaceBuilder::HasStyles(const std::string& tool) const { return !StyleIds(tool).empty(); }

// Collects the option ids in recipe order, joining the lists when a tool has several and keeping
// duplicates. The result is empty when the tool has no styles, and the loops over it then leave
// just the plain look.
std::vector<int> FaceBuilder::StyleIds(const std::string& tool) const {
    std::vector<int> ids;
    for (const StyleList& l : recipe_.styles)
        if (l.tool == tool)
            for (const StyleOption& o : l.options) ids.push_back(o.id);
    return ids;
}

namespace {
// Turns the 0 that BookScale returns for "nothing set" into a neutral scale; negative values
// become 1 as well.
double Or1(double s) { return s > 0 ? s : 1; }
// The size is in the node's local space, so the placement's scale is multiplied in and divided out
// again: a width of 200 at scale 2 gives 200 * 2 / 100 / 2 = 2. The scale must not be 0, as the
// division would then have no usable result.
Json BoxCollider(const Placement& p) {
    return Json{{"type", "BoxCollider2D"},
                {"size", {p.width * p.scale / 100.0 / p.scale, p.height * p.scale / 100.0 / p.scale}},
                {"offset", {0, 0}},
                {"isTrigger", true}};
}
}  // namespace

void FaceBuilder::BuildSkin() {
    const FaceShape& s = recipe_.shape;
    bool animal = art_.Animal();
    ShowAt("Face/Skin/Neck", FaceTex("Neck"), art_.Neck(false), o::kNeck);
    ShowAt("Face/Skin/Neck/Neck", FaceTex("NeckFoundation"), art_.Neck(true), o::kNeckFoundation, 1, false);
    for (int side : {1, -1}) {
        std::string e = "Face/Skin/Ear/" + SideName(side) + "Ear";
        ShowAt(e, FaceTex(SideName(side) + "Ear"), art_.Ear(side, false), o::kEar);
        ShowAt(e + "/DirtyStuff", FaceTex(SideName(side) + "EarDirt"), art_.EarDirt(side), o::kEarDirt, 1,
               recipe_.species == Species::Rabbit);
    }
    // The left ear hangs under the right one, so switching this single node turns the foundation
    // on both ears on or off together.
    ShowAt("Face/Skin/FoundationEar", FaceTex("RightEarFoundation"), art_.Ear(1, true), o::kEarFoundation, 1, false);
    ShowAt("Face/Skin/FoundationEar/Ear", FaceTex("LeftEarFoundation"), art_.Ear(-1, true), o::kEarFoundation);

    // Without a face lift in use the fat face is still rendered and placed, but stays inactive.
    bool lift = usage_.Uses("FaceLift");
    ShowAt("Face/Skin/FatFace", ToolTex("FaceLift", "0"), art_.Skin(SkinLook::Fat), o::kFatFace, 1, lift);
    ShowAt("Face/Skin/Base", FaceTex("Base"), art_.Skin(SkinLook::Base), o::kBase);
    Draw thin;
    // ThinFace serves two purposes. On a human face that uses liquid foundation it carries the
    // flaws which the foundation covers; on other faces, animals included, it carries the contour.
    if (usage_.Uses("LiquidFoundation") && !animal) {
        thin = art_.SkinFlaws();
    } else {
        // A gentle contour under the cheekbones: the slim look after a lift.
        thin = [this](cairo_t* cr) {
            const FaceShape& sh = recipe_.shape;
            // ClipToHead saves the drawing state, which is why this drawing ends with a
            // cairo_restore that has no cairo_save beside it. Dropping the restore would leave the
            // clip in force for whatever is drawn next.
            art_.ClipToHead(cr);
            for (int side : {-1, 1})
                art::Glow(cr, side * (sh.cheekW - 34), sh.cheekY + 90, 34, 70, art::WithAlpha(recipe_.skinShade, 0.4));
            cairo_restore(cr);
        };
    }
    ShowAt("Face/Skin/ThinFace", FaceTex("ThinFace"), thin, o::kThinFace);
    ShowAt("Face/Skin/Foundation/LiquidFoundationFace", ToolTex("LiquidFoundation", "0"), art_.Skin(SkinLook::Liquid),
           o::kLiquidFace, 1, false);
    // The powder veil is rendered twice: here at the face's own scale under the tool's picture
    // name, and below at scale 1 as the face's default.
    double fs = Or1(BookScale(recipe_.name, "Foundation", 0, 0));
    Node& book = ShowAt("Face/Skin/Foundation/FoundationFace", ToolTex("Foundation", "0"), art_.PowderVeil(),
                        o::kFoundation, fs, false);
    (void)book;
    ShowAt("Face/Skin/Foundation/DefaultFoundationFace", FaceTex("DefaultFoundationFace"), art_.PowderVeil(),
           o::kFoundationDefault, 1, false);
    if (recipe_.freckles) ShowAt("Face/Skin/Freckles", FaceTex("Freckles"), art_.Freckles(), o::kFreckles);

    std::vector<Member> blush = {{ToolTex("Blush", "0"), art_.Blush(BlushLook(0))}};
    // Style k is written as "0-k". BuildLevelItem puts the same name in the style's sprite list,
    // so the two must change together.
    for (int k : StyleIds("Blush")) blush.push_back({ToolTex("Blush", "0-" + std::to_string(k)), art_.Blush(BlushLook(k))});
    // The plain look and its styles go through one call and share one placement. A style's sprite
    // can then replace the plain one on this node without moving or rescaling it. The node itself
    // names just the first member.
    Placement bp = RenderFamily(out_, blush, Or1(BookScale(recipe_.name, "Blush", 0, 0)));
    root_.At("Face/Skin/Blush/Blush").Show(blush[0].path, bp, o::kBlush).Active(false);

    // Node names count from 1 while the vector counts from 0, so spots[0] becomes Smudge1. The
    // tattoos below are shifted in the same way.
    std::vector<Pt> spots = art_.FoundationSpots();
    for (size_t i = 0; i < spots.size(); ++i)
        root_.At("Face/Skin/LiquidFoundationSmudges/Smudge" + std::to_string(i + 1)).Pos(spots[i].x, spots[i].y);
    root_.At("Face/Skin/HightSmudges/Smudge1").Pos(0, s.noseY - 60);

    for (int i = 0; i < 3; ++i)
        ShowAt("Face/Tattoos/Tattoo" + std::to_string(i + 1), ToolTex("TattooGun", std::to_string(i)), art_.Tattoo(i),
               o::kTattoo, 1, false);
    ShowAt("Face/Body/Clothes", FaceTex("Top"), art_.Top(), o::kClothes);
}

void FaceBuilder::BuildEyes() {
    // Pictures that both eyes share (a style sprite is set on both sides).
    BuildEye(1);
    // The left eye has to come second: it reads the lens and shared eyeliner placements that the
    // right pass stores. In the other order it would get empty placements, or those of an earlier
    // build of a face with the same name.
    BuildEye(-1);
    Node& eyes = root_.At("Face/EYE");
    // The starting state has to agree with the lid that BuildEye leaves active: the tiger keeps
    // its eyes fully open and the others start half open.
    eyes.Add(Json{{"type", "Eyes"},
                  {"isCustom", false},
                  {"eyesState", recipe_.species == Species::Tiger ? "keepOpen" : "halfOpen"},
                  {"eyeBases", Json::array({Ref("Face/EYE/LeftEye", "EyeBase"), Ref("Face/EYE/RightEye", "EyeBase")})},
                  {"eyeballState", "eyesFix"}});
}

namespace {
// Placements of the pictures shared by both sides, rendered on the right pass.
struct Shared {
    Placement lens, linerFull, linerClosed;
};
}  // namespace

// Builds one eye: the white, the eyeball with its lens, then a subtree for each lid position
// holding the lid, its crease and the make-up that lies on it. The shadows, eyeliner, lashes and
// silkworms hang under the crease node, so they show just when the lid, the crease and their own
// nodes are active.
void FaceBuilder::BuildEye(int side) {
    // Outlives the builder and carries placements from the right pass to the left one, keyed by
    // face name. As it is per thread, both eyes of a face must be built on the same thread.
    static thread_local std::map<std::string, Shared> shared;
    Shared& sh = shared[recipe_.name];
    const FaceShape& s = recipe_.shape;
    bool animal = art_.Animal();
    int id = ToolIdOf(side);
    std::string ids = std::to_string(id);
    std::string sn = SideName(side);
    std::string e = "Face/EYE/" + sn + "Eye";
    Pt c = art_.EyeCentre(side);
    root_.At(e).Pos(c.x, c.y);

    ShowAt(e + "/White", FaceTex(sn + "EyeWhite"), art_.EyeWhite(side), o::kEyeWhite);
    Node& ball = ShowAt(e + "/Eyeball", FaceTex(sn + "Iris"), art_.Iris(side, false, {}), o::kIris);
    // X and Y are in face space, so the eye centre is subtracted to get the eyeball's offset
    // within the eye. The sign of y is turned because y runs downward in the drawing. A ball 3
    // right of and 5 above the centre gives (0.03, 0.05).
    double tx = (ball.X() - c.x) / 100.0, ty = -(ball.Y() - c.y) / 100.0;
    ball.Add(Json{{"type", "EyeBall"}, {"eyeballState", "eyesFix"}, {"TruePos", {tx, ty}}});

    // The lens is drawn for the right eye alone, and the left eye shows it mirrored. Both kinds,
    // both tool ids and their styles form a single family, so with 3 styles that makes 2 * 2 * (1
    // + 3) = 16 pictures with one placement.
    if (side > 0) {
        std::vector<Member> lens;
        for (const char* kind : {"Lenses", "ALenses"})
            for (int tid : {0, 1}) {
                lens.push_back({ToolTex(kind, std::to_string(tid)), art_.Iris(1, true, LensLook(recipe_.lens))});
                for (int k : StyleIds("Lenses"))
                    lens.push_back({ToolTex(kind, std::to_string(tid) + "-" + std::to_string(k)),
                                    art_.Iris(1, true, LensLook(k))});
            }
        sh.lens = RenderFamily(out_, lens, 1);
    }
    Node& mlens = root_.At(e + "/Eyeball/Eyeball");
    // Either kind of lens can use sh.lens, since both were rendered in the same family. The last
    // argument mirrors the sprite on the left eye.
    mlens.Show(ToolTex(animal ? "ALenses" : "Lenses", "0"), sh.lens, o::kLens, side < 0);
    // The node stays active but undrawn, so putting the lens in takes no more than enabling its
    // sprite.
    mlens.Sprite()->enabled = false;

    // The lid position whose eyeliner and lash pictures carry the tool's own names; the other
    // positions use face textures.
    Lid bookLid = animal ? Lid::Full : Lid::Half;
    // The lid shown at the start, which need not be bookLid: a rabbit has its tool pictures on the
    // full lid but starts with the half-open one.
    Lid defaultLid = recipe_.species == Species::Tiger ? Lid::Full : Lid::Half;
    std::vector<int> shadowStyles = StyleIds("EyeShadow"), lashStyles = StyleIds("Eyelash"),
                     linerStyles = StyleIds("Eyeliner");
    for (Lid lid : {Lid::Half, Lid::Full, Lid::Closed}) {
        std::string st = e + "/" + LidName(lid);
        std::string tag = sn + LidName(lid);
        ShowAt(st, FaceTex(tag + "Lid"), art_.LidPicture(side, lid, SkinLook::Base), o::kLid, 1, lid == defaultLid);
        ShowAt(st + "/Cover", FaceTex(tag + "Cover"), art_.LidPicture(side, lid, SkinLook::Liquid), o::kCover, 1, false);
        // A fully open lid gets no Black node at all, so whatever switches dark circles has to
        // allow for its absence there.
        if (lid != Lid::Full)
            ShowAt(st + "/Black", FaceTex(tag + "DarkCircle"), art_.DarkCircle(side, lid), o::kDarkCircle, 1,
                   recipe_.darkCircles);
        // The node exists on both kinds of face, so its path can be relied on; without droopy lids
        // it is just empty and inactive.
        if (recipe_.droopyLids) ShowAt(st + "/LastContour", FaceTex(tag + "HeavyLid"), art_.HeavyLid(side, lid), o::kHeavyLid);
        else root_.At(st + "/LastContour").Active(false);

        std::string contour = st + "/Contour";
        std::string creasePic = lid == Lid::Half ? ToolTex("EyelidClip", ids) : FaceTex(tag + "Crease");
        // On a monolid face the crease starts inactive, which also hides the shadow, eyeliner and
        // lashes below it until the crease is switched on.
        ShowAt(contour, creasePic, art_.Crease(side, lid), o::kCrease, 1, !recipe_.monolid);

        // Eye shadow in each style: base colour, depth, shimmer.
        std::vector<int> looks = {0};
        // Look 0 is the plain one and comes first; its nodes and files have no number, while style
        // 3 gives the node "EyeShadow3".
        looks.insert(looks.end(), shadowStyles.begin(), shadowStyles.end());
        for (int k : looks) {
            std::string name = k == 0 ? "EyeShadow" : "EyeShadow" + std::to_string(k);
            Look look = EyeShadowLook(k);
            std::string l1 = contour + "/" + name;
            // For shadow it is the closed lid, not bookLid, that carries the tool's picture name
            // and the face's own scale. On the right eye style 3 is written as "0-3" and the plain
            // look as "0".
            if (lid == Lid::Closed) {
                std::string pic = ToolTex("EyeShadow", ids + (k ? "-" + std::to_string(k) : ""));
                ShowAt(l1, pic, art_.Shadow(side, lid, 1, look), o::kShadow1,
                       Or1(BookScale(recipe_.name, "EyeShadow", id, k)), false);
            } else {
                ShowAt(l1, FaceTex(sn + name + LidName(lid)), art_.Shadow(side, lid, 1, look), o::kShadow1, 1, false);
            }
            // The depth layer sits under the base colour and the shimmer under the depth layer.
            // The first two start inactive, so the layers can be revealed from the outside in, and
            // the shimmer comes up together with the depth.
            ShowAt(l1 + "/EyeShadow", FaceTex(sn + name + LidName(lid) + "Deep"), art_.Shadow(side, lid, 2, look),
                   o::kShadow2, 1, false);
            ShowAt(l1 + "/EyeShadow/EyeShadow", FaceTex(sn + name + LidName(lid) + "Shimmer"),
                   art_.Shadow(side, lid, 3, look), o::kShadow3);
        }

        // Eyeliner, and under it the lashes and the silkworm.
        std::string liner = contour + "/Eyeliner";
        Node& ln = root_.At(liner);
        // There are three cases. On bookLid each side has its own family with all the styles. The
        // half lid of an animal gets a single plain picture per side. What remains is shared by
        // both sides: the full and closed lids of a human, but just the closed lid of an animal.
        if (lid == bookLid) {
            std::vector<Member> m = {{ToolTex("Eyeliner", ids), art_.Liner(side, lid, EyelinerLook(0))}};
            for (int k : linerStyles)
                m.push_back({ToolTex("Eyeliner", ids + "-" + std::to_string(k)), art_.Liner(side, lid, EyelinerLook(k))});
            Placement p = RenderFamily(out_, m, Or1(BookScale(recipe_.name, "Eyeliner", id, 0)));
            ln.Show(m[0].path, p, o::kLiner);
        } else if (lid == Lid::Half) {
            ln.Show(FaceTex(tag + "Eyeliner"), Picture(FaceTex(tag + "Eyeliner"), art_.Liner(side, lid, EyelinerLook(0))),
                    o::kLiner);
        } else {
            // Shared by both sides: the right picture, mirrored on the left.
            Placement& p = lid == Lid::Full ? sh.linerFull : sh.linerClosed;
            std::string base = lid == Lid::Full ? FaceTex("EyelinerFullOpen") : FaceTex("EyelinerClosed");
            if (side > 0) {
                std::vector<Member> m = {{base, art_.Liner(1, lid, EyelinerLook(0))}};
                // These files start with "1-" although they show the right eye. The ending gives
                // the lid, so style 2 is "1-2-1" fully open and "1-2-0" closed, and BuildLevelItem
                // lists the same names.
                for (int k : linerStyles)
                    m.push_back({ToolTex("Eyeliner", "1-" + std::to_string(k) + (lid == Lid::Full ? "-1" : "-0")),
                                 art_.Liner(1, lid, EyelinerLook(k))});
                // Assigns through the reference into the shared entry, which is where the left
                // pass finds it.
                p = RenderFamily(out_, m, 1);
            }
            ln.Show(base, p, o::kLiner, side < 0);
        }
        ln.Active(false);
        // A face that gets lashes but never eyeliner carries the lashes on an
        // eyeliner that is there but not drawn.
        if (usage_.Uses("Eyelash") && !usage_.Uses("Eyeliner")) {
            // An inactive parent would hide the lashes below it as well, so the node is switched
            // on and just its sprite is turned off.
            ln.Active(true);
            ln.Sprite()->enabled = false;
        }
        std::vector<int> lashLooks = {0};
        lashLooks.insert(lashLooks.end(), lashStyles.begin(), lashStyles.end());
        for (int k : lashLooks) {
            std::string suffix = k == 0 ? "" : std::to_string(k);
            // On bookLid the right eye's style 2 is the tool picture "0-2". On another lid it is a
            // face texture named after side, style and lid, such as "RightEyelash2Closed".
            std::string pic = lid == bookLid ? ToolTex("Eyelash", ids + (k ? "-" + suffix : ""))
                                             : FaceTex(sn + "Eyelash" + suffix + LidName(lid));
            ShowAt(liner + "/Eyelash" + suffix, pic, art_.Lashes(side, lid, EyelashLook(k)), o::kLash, 1, false);
            std::string silk = FaceTex(sn + "Silkworm" + LidName(lid));
            Node& sw = root_.At(liner + "/Silkworm" + suffix);
            // The silkworm looks the same under every lash style, so it is rendered once, for look
            // 0. The numbered nodes reuse its position and sprite, and exist so that each Eyelash
            // node has a Silkworm node with the same number.
            if (k == 0) sw.Show(silk, Picture(silk, art_.Silkworm(side, lid)), o::kSilkworm);
            else {
                // Find has to succeed here: lashLooks begins with 0, so the first pass has already
                // made the plain Silkworm node. Keep 0 at the front if the list changes.
                Node& first = *root_.Find(liner + "/Silkworm");
                SpriteInfo* si = first.Sprite();
                sw.Pos(first.X(), first.Y()).SpriteOnly(si->path, o::kSilkworm);
            }
            sw.Active(false);
        }
        Pt lash = art_.LashLine(side, lid);
        Marker(contour + "/VirtualBox", lash, 0.7);
    }
    Marker(e + "/VirtualBox", c, 0.9);
    // These paths spell out the names that LidName returns, so a change there must be repeated
    // here.
    root_.At(e).Add(Json{{"type", "EyeBase"},
                         {"go_keepOpen", Ref(e + "/FullOpen")},
                         {"go_closeEyes", Ref(e + "/Closed")},
                         {"go_halfOpen", Ref(e + "/HalfOpen")},
                         {"eyeBall", Ref(e + "/Eyeball", "EyeBall")}});
    (void)s;
}

void FaceBuilder::BuildBrows() {
    for (int side : {1, -1}) {
        int id = ToolIdOf(side);
        std::string b = "Face/Eyebrow/" + SideName(side);
        ShowAt(b, FaceTex(SideName(side) + "Brow"), art_.BrowNatural(side), o::kBrow);
        std::vector<Member> m = {{ToolTex("EyebrowPencil", std::to_string(id)), art_.BrowMade(side, BrowLook(0, recipe_.brow))}};
        for (int k : StyleIds("EyebrowPencil"))
            m.push_back({ToolTex("EyebrowPencil", std::to_string(id) + "-" + std::to_string(k)),
                         art_.BrowMade(side, BrowLook(k, recipe_.brow))});
        Placement p = RenderFamily(out_, m, Or1(BookScale(recipe_.name, "EyebrowPencil", id, 0)));
        Node& brow = root_.At(b + "/Brow");
        brow.Show(m[0].path, p, o::kBrowMade).Active(false);
        // The collider is taken from the family's placement, so one box serves the plain brow and
        // its styles alike.
        brow.Add(BoxCollider(p));
        Marker(b + "/VirtualBox", art_.BrowCentre(side), 0.9);
    }
}

void FaceBuilder::BuildNoseAndMouth() {
    const FaceShape& s = recipe_.shape;
    bool asianGril = recipe_.name == "AsianGrilFace";
    root_.At("Face/Nose").Pos(0, s.noseY - 20);
    ShowAt("Face/Nose/Nose", FaceTex("Nose"), art_.Nose(), o::kNose);
    double hs = Or1(BookScale(recipe_.name, "HighLight", 0, 0));
    // Builds the highlight family in one of its two finishes. The file names are the same for
    // both, so calling it twice for one face would overwrite the first set with the second.
    auto family = [&](bool gloss) {
        std::vector<Member> m = {{ToolTex("HighLight", "0"), gloss ? art_.NoseGloss(HighlightLook(0))
                                                                   : art_.NoseMade(HighlightLook(0))}};
        for (int k : StyleIds("HighLight"))
            m.push_back({ToolTex("HighLight", "0-" + std::to_string(k)),
                         gloss ? art_.NoseGloss(HighlightLook(k)) : art_.NoseMade(HighlightLook(k))});
        return m;
    };
    // One face has its styles on the gloss and a single plain picture for the matte nose; on the
    // other faces it is the reverse. Both nodes exist either way.
    if (asianGril) {
        ShowAt("Face/Nose/M_Nose", FaceTex("M_Nose"), art_.NoseMade(HighlightLook(0)), o::kNoseMade, 1, false);
        auto m = family(true);
        root_.At("Face/Nose/G_Nose").Show(m[0].path, RenderFamily(out_, m, hs), o::kNoseGloss).Active(false);
    } else {
        auto m = family(false);
        root_.At("Face/Nose/M_Nose").Show(m[0].path, RenderFamily(out_, m, hs), o::kNoseMade).Active(false);
        ShowAt("Face/Nose/G_Nose", FaceTex("G_Nose"), art_.NoseGloss(HighlightLook(0)), o::kNoseGloss, 1, false);
    }
    Marker("Face/Nose/VirtualBox", {0, s.noseY - 40}, 0.8);

    // Exactly one of Open and Close starts active. A rabbit has to start closed, because its teeth
    // hang under Close and would otherwise be hidden.
    bool closedDefault = recipe_.name == "AfricaManFace" || recipe_.species == Species::Rabbit;
    root_.At("Face/Mouth").Pos(0, s.mouthY);
    ShowAt("Face/Mouth/Open", FaceTex("MouthOpen"), art_.Mouth(MouthLook::NaturalSmile, {}), o::kMouth, 1, !closedDefault);
    ShowAt("Face/Mouth/Close", FaceTex("MouthClose"), art_.Mouth(MouthLook::NaturalClosed, {}), o::kMouth, 1,
           closedDefault);
    root_.At("Face/Mouth/Close/Tooth").Active(recipe_.species == Species::Rabbit);
    ShowAt("Face/Mouth/Close/Tooth/LeftTooth", ToolTex("Pliers", "1"), art_.Tooth(-1), o::kTooth);
    ShowAt("Face/Mouth/Close/Tooth/RightTooth", ToolTex("Pliers", "0"), art_.Tooth(1), o::kTooth);

    double ls = Or1(BookScale(recipe_.name, "Lipstick", 0, 0));
    // The open and closed lips are separate families with their own placements. The open plain
    // look is a face texture, because the tool's picture "0" is the closed one; open styles add
    // "-1", so style 3 gives "0-3-1" open and "0-3" closed.
    std::vector<Member> open = {{FaceTex("M_MouthOpen"), art_.Mouth(MouthLook::LipstickOpen, LipstickLook(0))}};
    std::vector<Member> closed = {{ToolTex("Lipstick", "0"), art_.Mouth(MouthLook::LipstickClosed, LipstickLook(0))}};
    for (int k : StyleIds("Lipstick")) {
        std::string ks = std::to_string(k);
        open.push_back({ToolTex("Lipstick", "0-" + ks + "-1"), art_.Mouth(MouthLook::LipstickOpen, LipstickLook(k))});
        closed.push_back({ToolTex("Lipstick", "0-" + ks), art_.Mouth(MouthLook::LipstickClosed, LipstickLook(k))});
    }
    root_.At("Face/Mouth/M_Open").Show(open[0].path, RenderFamily(out_, open, ls), o::kMouthMade).Active(false);
    Placement cp = RenderFamily(out_, closed, ls);
    Node& mclose = root_.At("Face/Mouth/M_Close");
    mclose.Show(closed[0].path, cp, o::kMouthMade).Active(false);
    mclose.Add(BoxCollider(cp));
    ShowAt("Face/Mouth/G_Open", FaceTex("G_MouthOpen"), art_.Mouth(MouthLook::GlossOpen, LipstickLook(0)), o::kMouthGloss,
           ls, false);
    ShowAt("Face/Mouth/G_Close", ToolTex("Lipstick", "1"), art_.Mouth(MouthLook::GlossClosed, LipstickLook(0)),
           o::kMouthGloss, ls, false);
    Marker("Face/Mouth/VirtualBox", {0, s.mouthY}, 1.1);
}

void FaceBuilder::BuildCleanup() {
    const FaceShape& s = recipe_.shape;
    root_.At("Face/Cleanup");
    // With a full beard the shaver's hair is a face texture shown without asking usage_. On other
    // faces it is the tool's picture, active when the face uses shaver 0.
    if (recipe_.fullBeard) {
        ShowAt("Face/Cleanup/Shaver", FaceTex("BeardHair"), art_.BeardHair(), o::kShaverHair);
    } else {
        ShowAt("Face/Cleanup/Shaver", ToolTex("Shaver", "0"), art_.ShaverHair(0), o::kShaverHair,
               Or1(BookScale(recipe_.name, "Shaver", 0, 0)), usage_.Uses("Shaver", 0));
    }
    ShowAt("Face/Cleanup/Shaver1", ToolTex("Shaver", "1"), art_.ShaverHair(1), o::kShaverHair,
           Or1(BookScale(recipe_.name, "Shaver", 1, 0)), usage_.Uses("Shaver", 1));
    ShowAt("Face/Cleanup/Beard", ToolTex("Beard", "0"), art_.Foam(), o::kBeardFoam, Or1(BookScale(recipe_.name, "Beard", 0, 0)),
           false);
    ShowAt("Face/Cleanup/DirtyStuff", ToolTex("Sprinkler", "0"), art_.Dirt(0), o::kDirt,
           Or1(BookScale(recipe_.name, "Sprinkler", 0, 0)), usage_.Uses("Sprinkler", 0));
    ShowAt("Face/Cleanup/DirtyStuff1", ToolTex("Sprinkler", "1"), art_.Dirt(1), o::kDirt,
           Or1(BookScale(recipe_.name, "Sprinkler", 1, 0)), usage_.Uses("Sprinkler", 1));

    bool tweezers = usage_.Uses("Tweezers");
    for (int side : {1, -1}) {
        std::string t = "Face/Cleanup/" + SideName(side) + "NoseHair1";
        Pt c = art_.NoseHairCentre(side);
        // Pos takes face-space coordinates and not an offset from the parent, so the same point is
        // given to the node, to Hair and to Root, which leaves all three in one place.
        root_.At(t).Pos(c.x, c.y).Active(tweezers);
        root_.At(t + "/Hair").Pos(c.x, c.y);
        root_.At(t + "/Hair/Root").Pos(c.x, c.y);
        std::string pic = side > 0 ? ToolTex("Tweezers", "0") : FaceTex("LeftNoseHair");
        ShowAt(t + "/Hair/Sprite", pic, art_.NoseHair(side), o::kNoseHair);
        Marker(t + "/VirtualBox", {c.x, c.y + 8}, 0.5);
    }
    for (int side : {1, -1}) {
        // Usage is asked side by side, so a face can have stray hairs to trim at one brow and not
        // at the other.
        int id = ToolIdOf(side);
        std::string t = "Face/Cleanup/" + SideName(side) + "Eyebrow1";
        Pt c = art_.StrayBrowCentre(side);
        root_.At(t).Pos(c.x, c.y).Active(usage_.Uses("EyebrowTrimmingKnife", id));
        ShowAt(t + "/Hair", ToolTex("EyebrowTrimmingKnife", std::to_string(id)), art_.StrayBrowHairs(side), o::kStrayBrow);
        ShowAt(t + "/Trace", FaceTex(SideName(side) + "BrowTrace"), art_.BrowTrace(side), o::kStrayBrowTrace, 1, false);
        root_.At(t + "/Point").Pos(c.x, c.y);
        root_.At(t).Add(Json{{"type", "EyebrowHair"},
                             {"isUp", side > 0},
                             {"isSuccess", false},
                             {"isPause", false},
                             {"Point", Ref(t + "/Point")},
                             {"Trace", Ref(t + "/Trace")},
                             {"Eyebrow", Ref(t + "/Hair", "SpriteRenderer")}});
    }
    // The two pictures are before and after: BlackHead2 is what the sticker removes and shows when
    // the sticker is used, while BlackHead1 holds the clean pores and starts inactive.
    ShowAt("Face/Cleanup/BlackHead1", FaceTex("CleanPores"), art_.CleanPores(), o::kBlackhead, 1, false);
    ShowAt("Face/Cleanup/BlackHead2", FaceTex("Blackheads"), art_.Blackheads(), o::kBlackhead, 1,
           usage_.Uses("BlackheadSticker"));
    std::vector<Pt> acne = art_.AcnePositions();
    for (size_t i = 0; i < acne.size(); ++i)
        root_.At("Face/Cleanup/AMPos/AMPos" + std::to_string(i + 1)).Pos(acne[i].x, acne[i].y);
    Marker("Face/Cleanup/VirtualBox", art_.NoseStripCentre(), 1.0);
    // The spot the squeeze needle treats, as it looks on this face.
    bool africa = recipe_.name == "AfricaManFace" || recipe_.name == "AfricaGirlFace";
    // Writes a picture file and makes no node. It draws the spot at the first acne position, so
    // AcnePositions must return at least one point. The lambda captures copies of the list and the
    // flag.
    Picture(ToolTex("SqueezeNeedle", "0"), [acne, africa](cairo_t* cr) { DrawAcneSpot(cr, acne[0].x, acne[0].y, 0, africa); });
    (void)s;
}

void FaceBuilder::BuildMakeUp() {
    Placement mp = Picture(ToolTex("FacialMask", "0"), art_.Mask(), Or1(BookScale(recipe_.name, "FacialMask", 0, 0)));
    Node& mask = root_.At("Face/MakeUp/FacialMask");
    mask.Show(ToolTex("FacialMask", "0"), mp, o::kMask).Active(false);
    mask.Add(BoxCollider(mp));
    ShowAt("Face/MakeUp/FacialMaskPro", FaceTex("FacialMaskPro"), art_.MaskGlow(), o::kMaskPro, 1, false);
    Pt strip = art_.NoseStripCentre();
    double ss = Or1(BookScale(recipe_.name, "BlackheadSticker", 0, 0));
    Node& sticker = root_.At("Face/MakeUp/BlackheadSticker");
    // The strip uses a texture shared by path instead of one rendered here, so no placement comes
    // back and position and scale are set by hand. The collider size below is therefore written
    // out too; being local, it grows with the node, so at scale 1.38 the width of 1.1 covers about
    // 1.52.
    sticker.Pos(strip.x, strip.y).Scale(ss, ss).SpriteOnly("Texture/Tool/BlackheadSticker/0", o::kStrip).Active(false);
    sticker.Add(Json{{"type", "BoxCollider2D"}, {"size", {1.1, 0.5}}, {"offset", {0, 0}}, {"isTrigger", true}});
    ShowAt("Face/MakeUp/BlackheadStickerPro", FaceTex("StripShine"), art_.StripShine(), o::kStripPro, 1, false);
    std::vector<Pt> studs = art_.StudPositions();
    // StudPositions must return at least 7 points, as the index is not checked. The first stud is
    // the tool's own picture; the others are face textures Stud2 to Stud7.
    for (int i = 0; i < 7; ++i) {
        std::string n = "Face/MakeUp/Nail/Nail" + std::to_string(i + 1);
        root_.At(n).Pos(studs[size_t(i)].x, studs[size_t(i)].y);
        Marker(n + "/VirtualBox", studs[size_t(i)], 0.45);
        Node& stud = ShowAt(n + "/Stud", i == 0 ? ToolTex("Nailer", "0") : FaceTex("Stud" + std::to_string(i + 1)),
                            art_.Stud(i), o::kStud, 1, false);
        // Does not play by itself: NailScript below gets a reference to this Animation along with
        // the stud and its marker.
        stud.Add(Json{{"type", "Animation"},
                      {"clip", "Animation/Common/StudPop"},
                      {"clips", Json::array({"Animation/Common/StudPop"})},
                      {"playAutomatically", false}});
        root_.At(n).Add(Json{{"type", "NailScript"},
                             {"virtualBox", Ref(n + "/VirtualBox")},
                             {"NailObj", Ref(n + "/Stud")},
                             {"NailClamp", Ref(n + "/Stud", "Animation")}});
    }
}

void FaceBuilder::BuildHair() {
    // A bald face still gets an empty Hair node, so the path exists for every face.
    if (recipe_.hair.style == HairStyle::None) {
        root_.At("Face/Hair");
        return;
    }
    HairArt hair(recipe_);
    ShowAt("Face/Hair/HairBack", FaceTex("HairBack"), hair.Back(recipe_.hair), o::kHairBack);
    ShowAt("Face/Hair/HairFront", FaceTex("HairFront"), hair.Front(recipe_.hair), o::kHairFront);
}

// Places an inactive node with a VirtualBox at a face-space point. The sprite is one shared
// texture, so size is simply the node's scale.
void FaceBuilder::Marker(const std::string& path, Pt at, double size) {
    Node& m = root_.At(path);
    m.Pos(at.x, at.y).Scale(size, size).SpriteOnly("Texture/UI/Marker", o::kMarker).Active(false);
    m.Add(Json{{"type", "VirtualBox"}});
}

void FaceBuilder::BuildMarkersAndAnchors() {
    const FaceShape& s = recipe_.shape;
    Pt skin{0, s.cheekY};
    // The tiger's marker sits 140 below the top of the head instead of at the cheeks; y grows
    // downward.
    if (recipe_.species == Species::Tiger) skin = {0, s.topY + 140};
    Marker("Face/Skin/VirtualBox", skin, 1.6);

    double ex = s.eyeX, ey = s.eyeY, bx = art_.BrowCentre(1).x;
    double earX = recipe_.species == Species::Rabbit ? 200 : 250;
    double sprinklerY = recipe_.species == Species::Rabbit ? s.earY + 120 : -60;
    // Resting points for the tools, in face space. Paired anchors are mirrored by negating x: with
    // eyeX at 100 the shadow anchors lie at 196 and -196. Most follow the face's shape, so they
    // move along when its measurements change.
    std::vector<std::pair<std::string, Pt>> anchors = {
        {"BlackheadPos", {150, s.noseY + 20}},
        {"FacialMaskPos", {215, s.cheekY + 20}},
        {"RightEyebrowPencilPos", {bx + 110, s.browY - 40}},
        {"LeftEyebrowPencilPos", {-(bx + 110), s.browY - 40}},
        {"RightEyeShadowPos", {ex + 96, ey - 70}},
        {"LeftEyeShadowPos", {-(ex + 96), ey - 70}},
        {"SqueezeNeedlePos", {210, s.cheekY + 110}},
        {"FaceLiftPos", {180, s.jawY + 60}},
        {"RightEyelidClipPos", {ex + 100, ey + 40}},
        {"LeftEyelidClipPos", {-(ex + 100), ey + 40}},
        {"LipstickPos", {s.mouthW / 2 + 70, s.mouthY + 40}},
        {"RightEyebrowTrimmingKnifePos", {bx + 120, s.browY + 10}},
        {"LeftEyebrowTrimmingKnifePos", {-(bx + 120), s.browY + 10}},
        {"RightEyelinerPos", {ex + 100, ey - 50}},
        {"LeftEyelinerPos", {-(ex + 100), ey - 50}},
        {"RightEyelashPos", {ex + 105, ey - 30}},
        {"LeftEyelashPos", {-(ex + 105), ey - 30}},
        {"LiquidFoundationPos", {210, s.cheekY + 170}},
        {"FoundationPos", {215, s.cheekY + 130}},
        {"BlushPos", {225, s.cheekY + 150}},
        {"ShaverPos", {235, s.jawY + 40}},
        {"HighLightPos", {120, s.noseY + 50}},
        {"ALensesPos", {ex + 80, ey + 110}},
        {"LensesPos", {ex + 80, ey + 110}},
        {"NailerPos", {235, s.cheekY + 60}},
        {"TattonPos", {235, s.cheekY + 90}},
        {"RightPliersPos", {70, s.mouthY + 90}},
        {"LeftPliersPos", {-70, s.mouthY + 90}},
        {"SprinklerPos", {earX, sprinklerY}},
        {"HairDryePos", {260, s.topY + 120}},
        {"CorrectPos", {230, s.jawY + 60}},
        {"LeftTweezerPos", {-95, s.noseY + 75}},
        {"RightTweezerPos", {95, s.noseY + 75}},
        {"BeardPos", {235, s.jawY + 60}},
    };
    for (const auto& [name, p] : anchors) root_.At("Tool/" + name).Pos(p.x, p.y);
}

// Describes the face's style choices, ambiences and scores in one LevelItem on the root. It names
// picture files without rendering them, so the names have to match what the earlier steps wrote.
void FaceBuilder::BuildLevelItem() {
    Json dressUps = Json::array();
    for (const StyleList& l : recipe_.styles) {
        Json tattoos = Json::array();
        for (const StyleOption& op : l.options) {
            std::string k = std::to_string(op.id);
            // The order inside the list carries meaning: brows are right then left, lipstick is
            // open then closed, and eyeliner is fully open then closed. A tool without a branch
            // here, such as EyeShadow, keeps an empty list.
            Json sprites = Json::array();
            if (l.tool == "Blush") sprites.push_back(ToolTex("Blush", "0-" + k));
            if (l.tool == "EyebrowPencil") {
                sprites.push_back(ToolTex("EyebrowPencil", "0-" + k));
                sprites.push_back(ToolTex("EyebrowPencil", "1-" + k));
            }
            if (l.tool == "Lipstick") {
                sprites.push_back(ToolTex("Lipstick", "0-" + k + "-1"));
                sprites.push_back(ToolTex("Lipstick", "0-" + k));
            }
            if (l.tool == "Eyeliner") {
                sprites.push_back(ToolTex("Eyeliner", "1-" + k + "-1"));
                sprites.push_back(ToolTex("Eyeliner", "1-" + k + "-0"));
            }
            if (l.tool == "Lenses") sprites.push_back(ToolTex("Lenses", "0-" + k));
            if (l.tool == "HighLight") sprites.push_back(ToolTex("HighLight", "0-" + k));
            tattoos.push_back(Json{{"Id", op.id},
                                   {"isVideo", op.isVideo},
                                   {"isJump", false},
                                   {"isSelect", false},
                                   {"ambience", op.ambience},
                                   {"sprite", "Texture/UI/Style/" + l.tool + "/" + k},
                                   {"colors", Json::array()},
                                   {"sprites", sprites}});
        }
        dressUps.push_back(Json{{"isColor", false},
                                {"_tool", l.tool},
                                {"scoreBlock", l.scoreBlock},
                                {"isBack", false},
                                {"tattoos", tattoos}});
    }
    Json ambiences = Json::array();
    for (size_t i = 0; i < recipe_.ambiences.size(); ++i)
        ambiences.push_back(Json{{"id", int(i)}, {"ambience", recipe_.ambiences[i]}, {"isClick", false}, {"isSelect", false}});
    Json scores = Json::array();
    // Five blocks of 20 points add up to 100.
    for (const char* b : {"face", "Mouth", "eyebrow", "Eye", "dress"})
        scores.push_back(Json{{"isAmbience", false}, {"scoreBlock", b}, {"score", 20}});

    // listOrgans starts empty, and BuildCorrections replaces it for animal faces. A recipe without
    // ambiences gets "None"; otherwise the first one is the default.
    Json item{{"type", "LevelItem"},
              {"faceType", recipe_.name},
              {"Cleanup", Ref("Face/Cleanup")},
              {"Tool", Ref("Tool")},
              {"EndShowImage", Json::array()},
              {"EndHideImage", Json::array()},
              {"eyes", Ref("Face/EYE", "Eyes")},
              {"faceSpritePath", Ref("", "FaceSpritePath")},
              {"listOrgans", Json::array()},
              {"dressUpInfos", Json::array()},
              {"dressUps", dressUps},
              {"ambienceList", ambiences},
              {"ambience", recipe_.ambiences.empty() ? "None" : recipe_.ambiences[0]},
              {"scores", scores}};
    root_.Add(Json{{"type", "FaceSpritePath"}, {"face", recipe_.name}});
    root_.Add(item);
}

void FaceBuilder::BuildCorrections() {
    // The shape animations the correction tool scrubs: each starts on the
    // uncorrected shape and ends on the template's own (corrected) one.
    if (!art_.Animal()) return;
    struct Clip {
        std::string object, name;
        double from;
    };
    std::vector<std::vector<Clip>> organs;
    // Each outer entry is one correction id and the clips inside it belong together. The tiger has
    // one id that moves nose and mouth at once, while other animals have id 0 for the nose and id
    // 1 for the mouth.
    if (recipe_.species == Species::Tiger) organs = {{{"Face/Nose", "NoseCorrect", 1.35}, {"Face/Mouth", "MouthCorrect", 1.25}}};
    else organs = {{{"Face/Nose", "NoseCorrect", 1.4}}, {{"Face/Mouth", "MouthCorrect", 1.35}}};
    Json list = Json::array();
    for (size_t id = 0; id < organs.size(); ++id) {
        Json anis = Json::array();
        for (const Clip& c : organs[id]) {
            std::string res = "Animation/" + recipe_.name + "/" + c.name;
            // Two keys scale x and y evenly from the uncorrected size down to 1, for example from
            // 1.4 to 1 for a rabbit's nose, while z stays at 1. The last key must stay at 1 for
            // the clip to end on the shape as it was drawn.
            Json keys = Json::array({Json::array({0.0, {c.from, c.from, 1.0}}), Json::array({1.0, {1.0, 1.0, 1.0}})});
            Json clip{{"length", 1.0},
                      {"wrapMode", "Once"},
                      {"curves", Json::array({Json{{"property", "localScale"}, {"keys", keys}}})}};
            // The file gets the ".anim" ending, but the component below refers to it by the bare
            // path.
            out_.WriteText(res + ".anim", clip.dump(1, '\t') + "\n");
            root_.At(c.object).Add(Json{{"type", "Animation"},
                                        {"clip", res},
                                        {"clips", Json::array({res})},
                                        {"playAutomatically", false}});
            anis.push_back(Json{{"AniName", c.name}, {"ani", Ref(c.object, "Animation")}});
        }
        // The correction's picture shows the organ of the first clip, so the tiger's combined
        // correction is pictured by its nose. It is rendered as a file with no node of its own.
        Draw first = organs[id][0].object == "Face/Nose" ? art_.Nose() : art_.Mouth(MouthLook::NaturalClosed, {});
        Picture(ToolTex("Correct", std::to_string(id)), first);
        list.push_back(Json{{"id", int(id)}, {"OrganAnis", anis}});
    }
    // Needs the component that BuildLevelItem added. Without it the list is dropped with no error,
    // though the clips and Animation components would already be in place.
    if (Json* item = root_.Component("LevelItem")) (*item)["listOrgans"] = list;
}

void FaceBuilder::Build() {
    root_.At("Face");
    BuildHair();
    BuildSkin();
    BuildNoseAndMouth();
    BuildCleanup();
    BuildEyes();
    BuildBrows();
    BuildMakeUp();
    BuildMarkersAndAnchors();
    BuildLevelItem();
    BuildCorrections();
    BuildDressUp(*this, recipe_, out_);
    // Has to come last: the prefab is written from the tree as it stands, so a node added after
    // this call would not be in it.
    WritePrefab(out_, "Prefab/Face/" + recipe_.name, root_);
}

}  // namespace salon::gen
