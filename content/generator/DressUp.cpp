/*
 * Gives a face its wearable options. For each option it adds an inactive object under
 * "Face/Dress", has its pictures drawn, and appends an entry to a list that says what to show,
 * what to hide and what to show again at the end. Hairstyles come first and only for humans; the
 * other kinds follow, with Pick choosing the ornaments and OrderOf their layer. The finished list
 * goes into the root's LevelItem component as the last step, so that component must exist by then
 * for the list to be stored.
 */
#include "DressUp.h"

#include <algorithm>
#include <set>

#include "FaceBuilder.h"
#include "HairArt.h"
#include "OrnamentArt.h"
#include "SortOrder.h"

namespace salon::gen {

namespace {

int OrderOf(const std::string& type) {
    if (type == "Headwear") return order::kHeadwear;
    if (type == "Earring") return order::kEarring;
    if (type == "Necklace") return order::kNecklace;
    if (type == "Clothes") return order::kClothes;
    if (type == "Glasses") return order::kGlasses;
    // "Face" ornaments end up here, and so does any type not named above.
    return order::kFaceSticker;
}

// The ornaments a face is offered: those that suit its ambiences, topped up
// with the first of the kind so every stage has a choice.
std::vector<const OrnamentDef*> Pick(const FaceRecipe& recipe, const std::string& type) {
    // "Home" suits every face. The first loop takes up to three suitable ornaments; the second
    // ignores ambience and fills up to two. With one suitable necklace, the first other necklace
    // joins it; a kind with a single ornament still yields one. The result holds addresses and the
    // duplicate check compares them, so Ornaments() must hand out the same lasting list on both
    // calls.
    std::set<std::string> suits(recipe.ambiences.begin(), recipe.ambiences.end());
    suits.insert("Home");
    std::vector<const OrnamentDef*> out;
    for (const OrnamentDef& d : Ornaments())
        if (d.type == type && suits.count(d.ambience) && out.size() < 3) out.push_back(&d);
    for (const OrnamentDef& d : Ornaments())
        if (d.type == type && out.size() < 2 && std::find(out.begin(), out.end(), &d) == out.end()) out.push_back(&d);
    return out;
}

}  // namespace

void BuildDressUp(FaceBuilder& face, const FaceRecipe& recipe, const Output& out) {
    Node& root = face.Root();
    const FaceShape& s = recipe.shape;
    bool human = recipe.species == Species::Human;
    Json infos = Json::array();
    auto info = [](bool video, int id, int price, const std::string& type, const std::string& icon,
                   const std::string& ambience, Json show, Json hide, Json endShow) {
        return Json{{"isDress", false},    {"isVideo", video},       {"OrnamentsId", id},
                    {"UnclockCoin", price}, {"dressUpType", type},   {"decorationUI", icon},
                    {"ambience", ambience}, {"ShowSprite", show},    {"HideSprite", hide},
                    {"EndShowSprite", endShow}};
    };

    if (human && !recipe.hairOptions.empty()) {
        HairArt hair(recipe);
        std::vector<std::string> paths;
        // All paths are needed before the main loop, because an option's hide list also names the
        // options after it.
        for (size_t i = 0; i < recipe.hairOptions.size(); ++i) paths.push_back("Face/Dress/Hair/Hair" + std::to_string(i + 1));
        for (size_t i = 0; i < recipe.hairOptions.size(); ++i) {
            const HairLook& look = recipe.hairOptions[i];
            std::string n = std::to_string(i + 1);
            // Back and front are separate pictures on separate layers, but share a parent so that
            // one switch shows or hides both.
            face.ShowAt(paths[i] + "/Back", face.FaceTex("Dress/Hair" + n + "Back"), hair.Back(look), order::kHairBack);
            face.ShowAt(paths[i] + "/Front", face.FaceTex("Dress/Hair" + n + "Front"), hair.Front(look), order::kHairFront);
            root.At(paths[i]).Active(false);
            // The option's icon: the hairstyle on a plain head.
            std::string icon = face.FaceTex("Dress/Hair" + n + "Icon");
            // The painting order matters: back hair, then bare skin, then front hair over it.
            RenderFitted(out, icon, 160, 160, 14, nullptr, [&face, &hair, look](cairo_t* cr) {
                hair.Back(look)(cr);
                face.Art().PaintSkin(cr, SkinLook::Base);
                hair.Front(look)(cr);
            });
            Json hide = RefList({"Face/Hair/HairBack", "Face/Hair/HairFront"});
            for (size_t j = 0; j < paths.size(); ++j)
                if (j != i) hide.push_back(Ref(paths[j]));
            // Ambiences are dealt out in turn: with two of them, options 0, 1 and 2 get the first,
            // the second and the first again.
            std::string amb = recipe.ambiences.empty() ? "Home" : recipe.ambiences[i % recipe.ambiences.size()];
            // The second hairstyle is the video one and costs 0; the others cost 200. The face's
            // own hair is hidden while an option is worn and listed to show at the end.
            infos.push_back(info(i == 1, 0, i == 1 ? 0 : 200, "Hair", icon, amb, RefList({paths[i]}), hide,
                                 RefList({"Face/Hair/HairBack", "Face/Hair/HairFront"})));
        }
    }

    for (const char* type : {"Headwear", "Face", "Earring", "Necklace", "Clothes", "Glasses"}) {
        std::string t = type;
        if (t == "Earring" && !human) continue;
        std::vector<const OrnamentDef*> picks = Pick(recipe, t);
        std::vector<std::string> paths;
        for (const OrnamentDef* d : picks) paths.push_back("Face/Dress/" + t + "/" + d->key);
        for (size_t i = 0; i < picks.size(); ++i) {
            const OrnamentDef& d = *picks[i];
            std::string pic = face.FaceTex("Dress/" + d.key);
            if (t == "Earring") {
                // An earring is two pictures under one parent, so the pair is switched together;
                // side 1 is "Right" and -1 is "Left".
                for (int side : {1, -1}) {
                    std::string sn = side > 0 ? "Right" : "Left";
                    face.ShowAt(paths[i] + "/" + sn, pic + sn, OrnamentDrawing(s, recipe.species, d.key, side), OrderOf(t));
                }
            } else {
                face.ShowAt(paths[i] + "/" + d.key, pic, OrnamentDrawing(s, recipe.species, d.key), OrderOf(t));
            }
            root.At(paths[i]).Active(false);
            Json hide = Json::array(), endShow = Json::array();
            // Clothes replace the outfit already on the body, so that outfit is hidden too and
            // listed to show at the end.
            if (t == "Clothes") {
                hide.push_back(Ref("Face/Body/Clothes"));
                endShow.push_back(Ref("Face/Body/Clothes"));
            }
            for (size_t j = 0; j < paths.size(); ++j)
                if (j != i) hide.push_back(Ref(paths[j]));
            infos.push_back(info(d.video, d.ornamentsId, d.price, t, "Texture/UI/Ornament/" + d.key, d.ambience,
                                 RefList({paths[i]}), hide, endShow));
        }
    }
    if (Json* item = root.Component("LevelItem")) (*item)["dressUpInfos"] = infos;
}

}  // namespace salon::gen
