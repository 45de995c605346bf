#pragma once
// Builds one face template: renders every picture of the face and writes the
// prefab whose objects show them, with the face rig's paths, the eyes, the
// target markers, the tool anchors and the level data of the face.
#include <string>

#include "Catalogue.h"
#include "FaceArt.h"
#include "PrefabNode.h"

namespace salon::gen {

// The book scale a tool applies to its picture for a face (0: none), which
// is also the resolution the picture is drawn at.
double BookScale(const std::string& face, const std::string& mode, int toolId, int styleId);

class FaceBuilder {
public:
    FaceBuilder(const FaceRecipe& recipe, const FaceUsage& usage, const Output& out);
    // Renders and writes everything; returns the number of pictures written.
    void Build();

    // Shared with the dress-up and data writers.
    Node& Root() { return root_; }
    const FaceArt& Art() const { return art_; }
    std::string FaceTex(const std::string& part) const { return "Texture/" + recipe_.name + "/Face/" + part; }
    std::string ToolTex(const std::string& mode, const std::string& suffix) const {
        return "Texture/" + recipe_.name + "/" + mode + "/" + suffix;
    }
    Placement Picture(const std::string& path, const Draw& d, double scale = 1) const;
    // Shows one picture on the object at `path`.
    Node& ShowAt(const std::string& path, const std::string& picture, const Draw& d, int order, double scale = 1,
                 bool active = true);
    bool HasStyles(const std::string& tool) const;
    std::vector<int> StyleIds(const std::string& tool) const;

private:
    void BuildSkin();
    void BuildEyes();
    void BuildEye(int side);
    void BuildBrows();
    void BuildNoseAndMouth();
    void BuildCleanup();
    void BuildMakeUp();
    void BuildHair();
    void BuildMarkersAndAnchors();
    void BuildLevelItem();
    void BuildCorrections();
    void Marker(const std::string& path, Pt at, double size);

    const FaceRecipe& recipe_;
    const FaceUsage& usage_;
    const Output& out_;
    FaceArt art_;
    Node root_;
};

}  // namespace salon::gen
