/*
 * Builds the list of named content jobs that ExtraGroups hands out, and holds the three writers
 * that produce JSON data instead of pictures. Each job is a callable that takes the Output, so
 * building the list writes nothing; files appear when a caller runs a group. Most groups just
 * forward to one writer, while the data group runs the ornament, ambience and store writers below.
 * Those turn fixed tables and the ornament definitions into JSON in which pictures are plain path
 * strings, with no check here that a picture exists at the path.
 */
#include "Extras.h"

#include "FaceRecipe.h"
#include "OrnamentArt.h"
#include "PrefabNode.h"
#include "ToolArt.h"
#include "AmbienceArt.h"
#include "StoreArt.h"
#include "UiArt.h"
#include "BookCaseArt.h"
#include "EraseArt.h"
#include "PickOnArt.h"
#include "SpecialScreensArt.h"
#include "LineConnectionArt.h"
#include "BoxUpArt.h"
#include "ClassificationArt.h"
#include "JustDrawArt.h"
// mini-game art includes: one line each, above this one

namespace salon::gen {

// These two writers are declared by hand, so a parameter list changed in their .cpp files but not
// here shows up as a link error, not a compile error.
void WriteLiquidFoundationArt(const Output& out);  // LiquidFoundationArt.cpp
void WriteEyelashArt(const Output& out);           // EyelashArt.cpp

namespace {

// The ornament list of the dress-up: every listed ornament, grouped by the
// list's types, with how it is unlocked.
void WriteOrnamentList(const Output& out) {
    Json items = Json::array();
    for (const char* type : {"Earrings", "Decoration", "Necklace", "Headgear"}) {
        // A default Json is null, so without Json::array() a type that has no ornaments would be
        // written as null instead of an empty list.
        Json group = Json::array();
        for (const OrnamentDef& d : Ornaments()) {
            // Besides ornaments of another type, this drops those without a positive id. An
            // ornament whose list type is none of the four names above ends up in no group.
            if (d.ornamentsId <= 0 || OrnamentListType(d.type) != type) continue;
            std::string icon = "Texture/UI/Ornament/" + d.key;
            // The flags follow from price and video. Price 0 without video sets isUnclock; price 0
            // with video sets isVideo alone; price 200 without video sets isCoin, with 200 as
            // UnclockCoin. An ornament with both a price and video sets isCoin and isVideo
            // together.
            group.push_back(Json{{"OrnamentsID", d.ornamentsId},
                                 {"isUnclock", d.price == 0 && !d.video},
                                 {"isVideo", d.video},
                                 {"isCoin", d.price > 0},
                                 {"UnclockCoin", d.price},
                                 {"sprite", icon},
                                 {"Icon", icon}});
        }
        items.push_back(Json{{"ornamentsType", type}, {"items", group}});
    }
    out.WriteText("Data/OrnamentsList.json", Json{{"items", items}}.dump(1, '\t') + "\n");
}

// The ambience card's settings and customers.
void WriteAmbienceData(const Output& out) {
    struct A {
        const char* name;
        const char* time;
    };
    static const A list[] = {{"Nightclub", "22:00"}, {"Restaurant", "19:00"}, {"Resort", "10:00"},
                             {"SnowMountain", "09:00"}, {"templeFair", "16:00"}, {"Market", "08:00"},
                             {"prom", "20:00"}, {"School", "07:30"}, {"None", "12:00"},
                             {"CarRace", "14:00"}, {"Home", "18:00"}};
    Json infos = Json::array();
    // One name fills both text fields and ends the picture path, so its spelling and case count:
    // templeFair leads to Texture/UI/Ambience/templeFair.
    for (const A& a : list)
        infos.push_back(Json{{"ambience", a.name},
                             {"nameStr", a.name},
                             {"timeStr", a.time},
                             {"sprite", std::string("Texture/UI/Ambience/") + a.name}});
    static const char* names[] = {"Mina", "Leo", "Grace", "Kofi", "Chloe", "Yuna", "Dao", "Amara"};
    Json users = Json::array();
    // The bound 8 is the length of names and has to change with it. Avatar numbers start at 1, so
    // Mina gets Texture/UI/Avatar/1 and Amara Texture/UI/Avatar/8.
    for (int i = 0; i < 8; ++i)
        users.push_back(Json{{"name", names[i]}, {"Avatar", "Texture/UI/Avatar/" + std::to_string(i + 1)}});
    out.WriteText("Data/Ambiences.json",
                  Json{{"ambienceUIInfos", infos}, {"AmbienceUserList", users}}.dump(1, '\t') + "\n");
}

// The salon's store sections: four looks each, with the price of each step.
void WriteStoreData(const Output& out) {
    // names, prices and places are parallel tables: row s of each belongs to the same section, so
    // an insertion or a new order has to be made in all three. The row number also becomes the id
    // and the card picture's number.
    static const char* names[] = {"Wallpaper", "Floor", "Mirror", "Chair", "Lamp", "Plant"};
    static const int prices[6][4] = {{0, 300, 800, 1600}, {0, 400, 900, 1800}, {0, 500, 1000, 2000},
                                     {0, 450, 950, 1900}, {0, 350, 850, 1700}, {0, 250, 700, 1500}};
    // Where each look stands in the salon (world units; the make-over view
    // is centred at y 1.1), its drawing order behind the face, and whether it
    // is part of the room itself.
    struct Place {
        double x, y;
        int order;
        bool ground;
    };
    static const Place places[6] = {{0.0, 1.1, -100, true},  {0.0, -3.4, -90, true}, {2.1, 4.6, -80, false},
                                    {-2.2, -2.9, -70, false}, {-2.6, 5.3, -70, false}, {2.5, -2.9, -70, false}};
    Json sections = Json::array();
    for (int s = 0; s < 6; ++s) {
        Json levels = Json::array();
        // Section 2, look 3 gives a price of 2000 and the path Texture/Store/Mirror/3. Json::array
        // keeps Obj a list although it holds a single path.
        for (int l = 0; l < 4; ++l)
            levels.push_back(Json{{"isShow", false},
                                  {"UnclockCoin", prices[s][l]},
                                  {"Obj", Json::array({std::string("Texture/Store/") + names[s] + "/" + std::to_string(l)})}});
        sections.push_back(Json{{"id", s},
                                {"name", names[s]},
                                {"level", 0},
                                {"SectionObj", levels},
                                {"card", "Texture/UI/Store/" + std::to_string(s)},
                                {"position", Json::array({places[s].x, places[s].y, 0.0})},
                                {"sortingOrder", places[s].order},
                                {"ground", places[s].ground}});
    }
    out.WriteText("Data/StoreSections.json", Json{{"sections", sections}}.dump(1, '\t') + "\n");
}

}  // namespace

// The lambdas capture nothing, so the returned groups depend on no object that has to outlive
// them.
std::vector<ContentGroup> ExtraGroups(const CatalogueUse& use) {
    (void)use;
    return {
        {"interface art", [](const Output& out) { WriteInterface(out); }},
        {"ambience pictures", [](const Output& out) { WriteAmbiences(out); }},
        {"face portraits", [](const Output& out) { WritePortraits(out); }},
        {"style and ornament icons", [](const Output& out) { WriteStyleAndOrnamentIcons(out); }},
        {"store sections", [](const Output& out) { WriteStore(out); }},
        {"tools, icons and skins", [](const Output& out) {
             WriteTools(out);
             WriteEyelashArt(out);
         }},
        {"brush patterns", [](const Output& out) { WritePatterns(out); }},
        {"liquid foundation and brush effects", [](const Output& out) { WriteLiquidFoundationArt(out); }},
        {"data files",
         [](const Output& out) {
             WriteOrnamentList(out);
             WriteAmbienceData(out);
             WriteStoreData(out);
         }},
        {"bookcase mini-game", [](const Output& out) { WriteBookCaseArt(out); }},
        {"erase mini-game", [](const Output& out) { WriteEraseArt(out); }},
        {"pick-on mini-game", [](const Output& out) { WritePickOnArt(out); }},
        {"special-level screens", [](const Output& out) { WriteSpecialScreensArt(out); }},
        {"line-connection mini-game", [](const Output& out) { WriteLineConnectionArt(out); }},
        {"box-up mini-game", [](const Output& out) { WriteBoxUpArt(out); }},
        {"classification mini-game", [](const Output& out) { WriteClassificationArt(out); }},
        {"just-draw mini-game", [](const Output& out) { WriteJustDrawArt(out); }},
        // mini-game art groups: one line each, above this one
    };
}

}  // namespace salon::gen
