#include "UiArt.h"

#include <cmath>
#include <string>

#include "FaceArt.h"
#include "HairArt.h"
#include "OrnamentArt.h"
#include "Paint.h"

namespace salon::gen {

using namespace art;

namespace {

void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double r) {
    for (int i = 4; i >= 1; --i) {
        cairo_new_path(cr);
        RoundRect(cr, x - i * 2, y + i * 3, w + i * 4, h + i * 2, r + i * 2);
        FillFlat(cr, Hex(0x6A3A5A, 0.05));
    }
}

// A candy button: coloured body, darker rim below, white gloss on top.
void Candy(cairo_t* cr, double x, double y, double w, double h, Rgba c) {
    double r = std::min(w, h) / 2;
    SoftShadow(cr, x, y, w, h, r);
    cairo_new_path(cr);
    RoundRect(cr, x, y + 6, w, h - 6, r);
    FillFlat(cr, Shade(c, -0.35));
    cairo_new_path(cr);
    RoundRect(cr, x, y, w, h - 8, r);
    FillSheen(cr, c, y, y + h, 0.3, 0.1);
    Stroke(cr, Shade(c, -0.45), 3);
    cairo_new_path(cr);
    RoundRect(cr, x + w * 0.12, y + 7, w * 0.76, (h - 8) * 0.34, r * 0.7);
    FillFlat(cr, Hex(0xFFFFFF, 0.35));
}

void Arrow(cairo_t* cr, double cx, double cy, double s, int dir) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - dir * s * 0.5, cy - s * 0.6);
    cairo_line_to(cr, cx + dir * s * 0.45, cy);
    cairo_line_to(cr, cx - dir * s * 0.5, cy + s * 0.6);
    Stroke(cr, Hex(0xFFFFFF), s * 0.26);
    cairo_new_path(cr);
}

void Glyph(cairo_t* cr, const std::string& g, double cx, double cy, double s) {
    Rgba white = Hex(0xFFFFFF);
    cairo_new_path(cr);
    if (g == "Start") {
        cairo_move_to(cr, cx - s * 0.3, cy - s * 0.45);
        cairo_line_to(cr, cx + s * 0.45, cy);
        cairo_line_to(cr, cx - s * 0.3, cy + s * 0.45);
        cairo_close_path(cr);
        FillAndStroke(cr, white, white, s * 0.12);
    } else if (g == "Next") {
        Arrow(cr, cx, cy, s, 1);
    } else if (g == "Previous" || g == "Back") {
        Arrow(cr, cx, cy, s, -1);
    } else if (g == "NextLevel") {
        Arrow(cr, cx - s * 0.2, cy, s * 0.8, 1);
        Arrow(cr, cx + s * 0.25, cy, s * 0.8, 1);
    } else if (g == "Video" || g == "DoubleReward") {
        RoundRect(cr, cx - s * 0.5, cy - s * 0.3, s * 0.7, s * 0.6, s * 0.1);
        FillFlat(cr, white);
        cairo_move_to(cr, cx + s * 0.25, cy);
        cairo_line_to(cr, cx + s * 0.55, cy - s * 0.28);
        cairo_line_to(cr, cx + s * 0.55, cy + s * 0.28);
        cairo_close_path(cr);
        cairo_fill(cr);
    } else if (g == "Store") {
        cairo_move_to(cr, cx - s * 0.5, cy - s * 0.1);
        cairo_line_to(cr, cx - s * 0.35, cy - s * 0.45);
        cairo_line_to(cr, cx + s * 0.35, cy - s * 0.45);
        cairo_line_to(cr, cx + s * 0.5, cy - s * 0.1);
        cairo_close_path(cr);
        FillFlat(cr, white);
        RoundRect(cr, cx - s * 0.4, cy - s * 0.05, s * 0.8, s * 0.5, s * 0.06);
        cairo_fill(cr);
    } else if (g == "Skin") {
        cairo_move_to(cr, cx - s * 0.35, cy + s * 0.4);
        cairo_line_to(cr, cx + s * 0.25, cy - s * 0.25);
        Stroke(cr, white, s * 0.16);
        FillEllipse(cr, cx + s * 0.3, cy - s * 0.32, s * 0.18, s * 0.18, white);
    } else if (g == "Album" || g == "SavePhoto") {
        RoundRect(cr, cx - s * 0.5, cy - s * 0.35, s, s * 0.75, s * 0.12);
        Stroke(cr, white, s * 0.1);
        FillEllipse(cr, cx, cy + s * 0.02, s * 0.2, s * 0.2, white);
        if (g == "SavePhoto") {
            StrokeLine(cr, cx + s * 0.35, cy + s * 0.1, cx + s * 0.35, cy + s * 0.55, white, s * 0.1);
        }
    } else if (g == "Settings") {
        Star(cr, cx, cy, s * 0.5, s * 0.38, 8, M_PI / 8);
        FillFlat(cr, white);
        Ellipse(cr, cx, cy, s * 0.17, s * 0.17);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    } else if (g == "Close") {
        cairo_move_to(cr, cx - s * 0.35, cy - s * 0.35);
        cairo_line_to(cr, cx + s * 0.35, cy + s * 0.35);
        cairo_move_to(cr, cx + s * 0.35, cy - s * 0.35);
        cairo_line_to(cr, cx - s * 0.35, cy + s * 0.35);
        Stroke(cr, white, s * 0.2);
    } else if (g == "Finish") {
        cairo_move_to(cr, cx - s * 0.4, cy);
        cairo_line_to(cr, cx - s * 0.1, cy + s * 0.3);
        cairo_line_to(cr, cx + s * 0.45, cy - s * 0.35);
        Stroke(cr, white, s * 0.2);
    } else if (g == "Sound") {
        cairo_move_to(cr, cx - s * 0.45, cy - s * 0.15);
        cairo_line_to(cr, cx - s * 0.2, cy - s * 0.15);
        cairo_line_to(cr, cx + s * 0.1, cy - s * 0.42);
        cairo_line_to(cr, cx + s * 0.1, cy + s * 0.42);
        cairo_line_to(cr, cx - s * 0.2, cy + s * 0.15);
        cairo_line_to(cr, cx - s * 0.45, cy + s * 0.15);
        cairo_close_path(cr);
        FillFlat(cr, white);
        cairo_arc(cr, cx + s * 0.12, cy, s * 0.3, -0.8, 0.8);
        Stroke(cr, white, s * 0.08);
    } else if (g == "Vibration") {
        RoundRect(cr, cx - s * 0.2, cy - s * 0.4, s * 0.4, s * 0.8, s * 0.08);
        Stroke(cr, white, s * 0.1);
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx + side * s * 0.35, cy - s * 0.2);
            cairo_line_to(cr, cx + side * s * 0.45, cy);
            cairo_line_to(cr, cx + side * s * 0.35, cy + s * 0.2);
            Stroke(cr, white, s * 0.08);
        }
    } else if (g == "Ornaments") {
        Star(cr, cx, cy, s * 0.45, s * 0.3, 6);
        FillFlat(cr, white);
    }
    cairo_new_path(cr);
}

// A round mark: a disc filled in `fill` with a rim in `rim`.
void RingedDisc(cairo_t* cr, double cx, double cy, double r, Rgba fill, Rgba rim, double width) {
    cairo_new_path(cr);
    Ellipse(cr, cx, cy, r, r);
    FillAndStroke(cr, fill, rim, width);
}

void RoundButton(const Output& out, const std::string& name, uint32_t color) {
    RenderCanvas(out, "Texture/UI/Button/" + name, 160, 168, [&](cairo_t* cr) {
        Candy(cr, 8, 6, 144, 152, Hex(color));
        Glyph(cr, name, 80, 76, 64);
    });
}

void PillButton(const Output& out, const std::string& name, uint32_t color, const std::string& glyph) {
    RenderCanvas(out, "Texture/UI/Button/" + name, 380, 150, [&](cairo_t* cr) {
        Candy(cr, 8, 6, 364, 136, Hex(color));
        if (!glyph.empty()) Glyph(cr, glyph, 70, 66, 56);
    });
}

void Panel(const Output& out, const std::string& name, int w, int h, uint32_t border) {
    RenderCanvas(out, "Texture/UI/Panel/" + name, w, h, [&](cairo_t* cr) {
        double r = std::min(40.0, std::min(w, h) * 0.2);
        SoftShadow(cr, 10, 8, w - 20, h - 22, r);
        cairo_new_path(cr);
        RoundRect(cr, 10, 8, w - 20, h - 22, r);
        Source(cr, Hex(0xFFFFFF));
        cairo_fill_preserve(cr);
        FillVertical(cr, 8, Hex(0xFFFFFF, 1), h, Hex(0xFFF2F6, 1));
        Stroke(cr, Hex(border), 6);
        cairo_new_path(cr);
        RoundRect(cr, 22, 20, w - 44, h - 46, r * 0.75);
        double dash[] = {10, 10};
        cairo_set_dash(cr, dash, 2, 0);
        Stroke(cr, WithAlpha(Hex(border), 0.35), 3);
        cairo_set_dash(cr, nullptr, 0, 0);
        cairo_new_path(cr);
    });
}

void Coin(cairo_t* cr, double cx, double cy, double r) {
    FillEllipse(cr, cx, cy + r * 0.08, r, r, Hex(0xC88A1A));
    Ellipse(cr, cx, cy, r, r);
    FillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.4, Hex(0xFFF0A0, 1), Hex(0xF5B82A, 1));
    Stroke(cr, Hex(0xA86A10), r * 0.07);
    cairo_new_path(cr);
    Ellipse(cr, cx, cy, r * 0.72, r * 0.72);
    Stroke(cr, Hex(0xE8A020), r * 0.06);
    cairo_new_path(cr);
    Star(cr, cx, cy, r * 0.45, r * 0.2, 5);
    FillFlat(cr, Hex(0xFFFFFF, 0.9));
    Sparkle(cr, cx - r * 0.55, cy - r * 0.55, r * 0.25, Hex(0xFFFFFF, 0.9));
}

void Medal(cairo_t* cr, double cx, double cy, double r, Rgba metal, int stars, bool crown) {
    // Ribbons.
    for (int side : {-1, 1}) {
        PolygonPath(cr, {{cx + side * r * 0.2, cy + r * 0.5}, {cx + side * r * 0.7, cy + r * 1.5},
                         {cx + side * r * 0.35, cy + r * 1.35}, {cx + side * r * 0.2, cy + r * 1.6},
                         {cx - side * r * 0.1, cy + r * 0.6}});
        FillAndStroke(cr, side < 0 ? Hex(0xFF6F9A) : Hex(0xE8507A), Hex(0xA83A5A), 3);
    }
    cairo_new_path(cr);
    Star(cr, cx, cy, r, r * 0.86, 16);
    Source(cr, metal);
    cairo_fill_preserve(cr);
    FillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.5, WithAlpha(Shade(metal, 0.5), 1), WithAlpha(Shade(metal, -0.2), 1));
    Stroke(cr, Shade(metal, -0.5), 4);
    cairo_new_path(cr);
    Ellipse(cr, cx, cy, r * 0.66, r * 0.66);
    Stroke(cr, WithAlpha(Hex(0xFFFFFF), 0.6), 4);
    cairo_new_path(cr);
    if (stars == 0) {
        Heart(cr, cx, cy, r * 0.35);
        FillFlat(cr, Hex(0xFFFFFF, 0.9));
    }
    for (int i = 0; i < stars; ++i) {
        double x = cx + (i - (stars - 1) / 2.0) * r * 0.42;
        double y = cy + (stars == 3 && i == 1 ? -r * 0.12 : 0);
        cairo_new_path(cr);
        Star(cr, x, y, r * 0.24, r * 0.1, 5);
        FillAndStroke(cr, Hex(0xFFFFFF), Shade(metal, -0.4), 2);
    }
    if (crown) {
        cairo_new_path(cr);
        double w = r * 0.6, base = cy - r * 0.95;
        cairo_move_to(cr, cx - w, base);
        cairo_line_to(cr, cx - w, base - r * 0.35);
        cairo_line_to(cr, cx - w * 0.5, base - r * 0.15);
        cairo_line_to(cr, cx, base - r * 0.45);
        cairo_line_to(cr, cx + w * 0.5, base - r * 0.15);
        cairo_line_to(cr, cx + w, base - r * 0.35);
        cairo_line_to(cr, cx + w, base);
        cairo_close_path(cr);
        FillAndStroke(cr, Hex(0xFFD45A), Hex(0xA8701A), 3);
    }
    Sparkle(cr, cx - r * 0.6, cy - r * 0.6, r * 0.18, Hex(0xFFFFFF, 0.95));
}

}  // namespace

void IconBadge(cairo_t* cr, int w, int h, uint32_t color) {
    Rgba c = Hex(color);
    cairo_new_path(cr);
    RoundRect(cr, 4, 6, w - 8, h - 10, w * 0.24);
    FillFlat(cr, Shade(c, -0.25));
    RoundRect(cr, 4, 2, w - 8, h - 10, w * 0.24);
    FillSheen(cr, c, 2, h, 0.45, 0.05);
    Stroke(cr, Shade(c, -0.35), 3);
    cairo_new_path(cr);
    RoundRect(cr, w * 0.14, 8, w * 0.72, h * 0.22, w * 0.12);
    FillFlat(cr, Hex(0xFFFFFF, 0.35));
}

void WriteInterface(const Output& out) {
    for (auto [name, color] : std::vector<std::pair<std::string, uint32_t>>{
             {"Start", 0xFF6F9A}, {"Next", 0x5ACB7A}, {"Previous", 0x7FB3E8}, {"NextLevel", 0x5ACB7A},
             {"Video", 0xFFB23A}, {"Store", 0xB88CE8}, {"Skin", 0xFF8FB8}, {"Album", 0x6FC8E8},
             {"Settings", 0x9AA8C8}, {"Close", 0xF0706A}, {"Back", 0x7FB3E8}, {"SavePhoto", 0x6FC8E8},
             {"Finish", 0x5ACB7A}, {"Sound", 0xFFB23A}, {"Vibration", 0xFFB23A}, {"Ornaments", 0xB88CE8}})
        RoundButton(out, name, color);
    PillButton(out, "PillPink", 0xFF6F9A, "");
    PillButton(out, "PillGreen", 0x5ACB7A, "");
    PillButton(out, "PillBlue", 0x7FB3E8, "");
    PillButton(out, "PillYellow", 0xFFB23A, "");
    PillButton(out, "PillGrey", 0xC0B8C8, "");
    PillButton(out, "DoubleReward", 0xFFB23A, "Video");
    PillButton(out, "StartWide", 0xFF6F9A, "Start");
    Panel(out, "Popup", 640, 760, 0xFF8FB8);
    Panel(out, "Card", 420, 520, 0xB88CE8);
    Panel(out, "AmbienceCard", 680, 820, 0xFF8FB8);
    Panel(out, "Result", 700, 980, 0xFFB23A);
    Panel(out, "Tip", 560, 300, 0x7FB3E8);
    Panel(out, "StyleList", 1000, 260, 0xFF8FB8);
    RenderCanvas(out, "Texture/UI/Panel/ToolBar", 1080, 180, [](cairo_t* cr) {
        cairo_new_path(cr);
        RoundRect(cr, 10, 20, 1060, 140, 70);
        FillAndStroke(cr, Hex(0xFFFFFF, 0.85), Hex(0xFF8FB8), 5);
    });
    RenderCanvas(out, "Texture/UI/Panel/Ribbon", 640, 160, [](cairo_t* cr) {
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            double x = 320 + side * 250;
            cairo_move_to(cr, x, 50);
            cairo_line_to(cr, x + side * 70, 60);
            cairo_line_to(cr, x + side * 40, 95);
            cairo_line_to(cr, x + side * 70, 130);
            cairo_line_to(cr, x, 125);
            cairo_close_path(cr);
            FillAndStroke(cr, Hex(0xD8507A), Hex(0x9A2A50), 3);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, 60, 30);
        cairo_curve_to(cr, 220, 10, 420, 10, 580, 30);
        cairo_line_to(cr, 580, 115);
        cairo_curve_to(cr, 420, 95, 220, 95, 60, 115);
        cairo_close_path(cr);
        Source(cr, Hex(0xFF6F9A));
        cairo_fill_preserve(cr);
        FillVertical(cr, 10, Hex(0xFF9FBA, 1), 115, Hex(0xF05A88, 1));
        Stroke(cr, Hex(0x9A2A50), 4);
    });
    RenderCanvas(out, "Texture/UI/Panel/PhotoFrame", 560, 660, [](cairo_t* cr) {
        SoftShadow(cr, 20, 16, 520, 610, 16);
        cairo_new_path(cr);
        RoundRect(cr, 20, 16, 520, 610, 16);
        FillAndStroke(cr, Hex(0xFFFFFF), Hex(0xE8D8E0), 3);
        cairo_new_path(cr);
        cairo_rectangle(cr, 50, 46, 460, 460);
        FillFlat(cr, Hex(0xF4EEF2));
        Heart(cr, 280, 570, 22);
        FillFlat(cr, Hex(0xFF8FB0));
    });
    RenderCanvas(out, "Texture/UI/Coin", 128, 128, [](cairo_t* cr) { Coin(cr, 64, 62, 54); });
    RenderCanvas(out, "Texture/UI/CoinSmall", 56, 56, [](cairo_t* cr) { Coin(cr, 28, 27, 23); });
    RenderCanvas(out, "Texture/UI/Likes", 128, 128, [](cairo_t* cr) {
        cairo_new_path(cr);
        Heart(cr, 64, 68, 50);
        Source(cr, Hex(0xFF4F7E));
        cairo_fill_preserve(cr);
        FillRadial(cr, 50, 50, 80, Hex(0xFF9AB8, 1), Hex(0xF0305E, 1));
        Stroke(cr, Hex(0xB0204A), 4);
        FillEllipse(cr, 42, 48, 12, 8, Hex(0xFFFFFF, 0.8));
    });
    RenderCanvas(out, "Texture/UI/Rate/0", 256, 300, [](cairo_t* cr) { Medal(cr, 128, 130, 90, Hex(0xFFD45A), 3, true); });
    RenderCanvas(out, "Texture/UI/Rate/1", 256, 300, [](cairo_t* cr) { Medal(cr, 128, 130, 90, Hex(0xFFD45A), 2, false); });
    RenderCanvas(out, "Texture/UI/Rate/2", 256, 300, [](cairo_t* cr) { Medal(cr, 128, 130, 90, Hex(0xD8DCE8), 1, false); });
    RenderCanvas(out, "Texture/UI/Rate/3", 256, 300, [](cairo_t* cr) { Medal(cr, 128, 130, 90, Hex(0xE0A070), 0, false); });
    RenderCanvas(out, "Texture/UI/Star", 96, 96, [](cairo_t* cr) {
        cairo_new_path(cr);
        Star(cr, 48, 50, 44, 20, 5);
        Source(cr, Hex(0xFFD45A));
        cairo_fill_preserve(cr);
        FillRadial(cr, 40, 40, 60, Hex(0xFFF2B0, 1), Hex(0xF5B020, 1));
        Stroke(cr, Hex(0xB87A10), 4);
        Sparkle(cr, 36, 36, 8, Hex(0xFFFFFF, 0.9));
    });
    RenderCanvas(out, "Texture/UI/StarEmpty", 96, 96, [](cairo_t* cr) {
        cairo_new_path(cr);
        Star(cr, 48, 50, 44, 20, 5);
        FillAndStroke(cr, Hex(0xE8E0E8), Hex(0xB8A8B8), 4);
    });
    RenderCanvas(out, "Texture/UI/Progress/Mark", 56, 56, [](cairo_t* cr) {
        RingedDisc(cr, 28, 28, 20, Hex(0xFFE6EE), Hex(0xF0A0BC), 3);
    });
    RenderCanvas(out, "Texture/UI/Progress/MarkOn", 56, 56, [](cairo_t* cr) {
        RingedDisc(cr, 28, 28, 20, Hex(0xFF6F9A), Hex(0xC03A6A), 3);
        cairo_new_path(cr);
        Heart(cr, 28, 29, 10);
        FillFlat(cr, Hex(0xFFFFFF));
    });
    RenderCanvas(out, "Texture/UI/Progress/Frame", 64, 64, [](cairo_t* cr) {
        RingedDisc(cr, 32, 32, 27, Hex(0xFFFFFF), Hex(0xFF8FB8), 4);
    });
    RenderCanvas(out, "Texture/UI/Progress/Line", 96, 16, [](cairo_t* cr) {
        cairo_new_path(cr);
        RoundRect(cr, 0, 4, 96, 8, 4);
        FillFlat(cr, Hex(0xFFC0D4));
    });
    RenderCanvas(out, "Texture/UI/Progress/GaugeTrack", 600, 44, [](cairo_t* cr) {
        cairo_new_path(cr);
        RoundRect(cr, 2, 2, 596, 40, 20);
        FillAndStroke(cr, Hex(0xFFE6EE), Hex(0xF0A0BC), 3);
    });
    RenderCanvas(out, "Texture/UI/Progress/GaugeFill", 600, 44, [](cairo_t* cr) {
        cairo_new_path(cr);
        RoundRect(cr, 2, 2, 596, 40, 20);
        Source(cr, Hex(0xFF6F9A));
        cairo_fill_preserve(cr);
        FillVertical(cr, 2, Hex(0xFF9FBA, 1), 42, Hex(0xF0507E, 1));
        cairo_new_path(cr);
        RoundRect(cr, 14, 8, 572, 10, 5);
        FillFlat(cr, Hex(0xFFFFFF, 0.4));
    });
    RenderCanvas(out, "Texture/UI/ToolSlot", 150, 150, [](cairo_t* cr) {
        cairo_new_path(cr);
        Ellipse(cr, 75, 75, 66, 66);
        Source(cr, Hex(0xFFFFFF));
        cairo_fill_preserve(cr);
        FillVertical(cr, 9, Hex(0xFFFFFF, 1), 141, Hex(0xFFE6EE, 1));
        Stroke(cr, Hex(0xFF8FB8), 6);
    });
    RenderCanvas(out, "Texture/UI/Tick", 72, 72, [](cairo_t* cr) {
        RingedDisc(cr, 36, 36, 30, Hex(0x5ACB7A), Hex(0x2E8A4A), 4);
        Glyph(cr, "Finish", 36, 36, 32);
    });
    RenderCanvas(out, "Texture/UI/VideoBadge", 72, 72, [](cairo_t* cr) {
        RingedDisc(cr, 36, 36, 30, Hex(0xFFB23A), Hex(0xB8700A), 4);
        Glyph(cr, "Video", 34, 36, 34);
    });
    RenderCanvas(out, "Texture/UI/Lock", 72, 80, [](cairo_t* cr) {
        cairo_new_path(cr);
        cairo_arc(cr, 36, 34, 16, M_PI, 0);
        Stroke(cr, Hex(0x8A7A9A), 8);
        cairo_new_path(cr);
        RoundRect(cr, 12, 34, 48, 38, 10);
        FillAndStroke(cr, Hex(0xC8B8D8), Hex(0x7A6A8A), 3);
        FillEllipse(cr, 36, 52, 5, 5, Hex(0x6A5A7A));
    });
    RenderCanvas(out, "Texture/UI/Selected", 150, 150, [](cairo_t* cr) {
        cairo_new_path(cr);
        RoundRect(cr, 6, 6, 138, 138, 34);
        Stroke(cr, Hex(0xFFD45A), 8);
        Stroke(cr, Hex(0xFFFFFF), 3);
    });
    RenderCanvas(out, "Texture/UI/Confetti", 512, 512, [](cairo_t* cr) {
        Random rnd(99);
        static const uint32_t cols[] = {0xFF6F9A, 0xFFD45A, 0x6FC8E8, 0x5ACB7A, 0xB88CE8};
        for (int i = 0; i < 70; ++i) {
            double x = rnd.Range(10, 500), y = rnd.Range(10, 500);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, rnd.Range(0, 6.28));
            cairo_new_path(cr);
            if (i % 3 == 0) Star(cr, 0, 0, 10, 4.5, 5);
            else if (i % 3 == 1) RoundRect(cr, -9, -4, 18, 8, 3);
            else Heart(cr, 0, 0, 8);
            FillFlat(cr, Hex(cols[i % 5]));
            cairo_restore(cr);
        }
    });
    // The "you can afford something" sparkle on the start screen's buttons,
    // also the victory and upgrade sparkles: gold with a dark amber rim and a
    // warm halo, so it stands out on pink, purple and white alike.
    RenderCanvas(out, "Texture/UI/Sparkle", 128, 128, [](cairo_t* cr) {
        Glow(cr, 64, 64, 58, 58, Hex(0xFFB020, 0.55));
        SparklePath(cr, 64, 64, 52);
        SourceRadial(cr, 58, 58, 2, 64, 64, 52,
                     {{0, {1.0, 0.98, 0.84}}, {0.35, {1.0, 0.84, 0.25}}, {1, {0.96, 0.62, 0.05}}});
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0x8A3F00), 6);
        cairo_new_path(cr);
        Sparkle(cr, 56, 56, 11, Hex(0xFFFFFF, 0.95));  // the glint
    });
    RenderCanvas(out, "Texture/UI/Loading", 720, 1280, [](cairo_t* cr) {
        SourceLinear(cr, 0, 0, 0, 1280, {{0, {1.0, 0.86, 0.91}}, {1, {0.86, 0.82, 1.0}}});
        cairo_paint(cr);
        Random rnd(3);
        for (int i = 0; i < 40; ++i)
            Sparkle(cr, rnd.Range(20, 700), rnd.Range(20, 1260), rnd.Range(6, 16), Hex(0xFFFFFF, 0.8));
        // A vanity mirror with a lipstick and a brush.
        cairo_new_path(cr);
        Ellipse(cr, 360, 560, 230, 290);
        FillAndStroke(cr, Hex(0xFFD45A), Hex(0xB8801A), 8);
        cairo_new_path(cr);
        Ellipse(cr, 360, 560, 200, 260);
        FillRadial(cr, 300, 460, 320, Hex(0xFFFFFF, 1), Hex(0xCFE6F5, 1));
        cairo_new_path(cr);
        cairo_move_to(cr, 260, 420);
        cairo_line_to(cr, 330, 350);
        cairo_move_to(cr, 240, 500);
        cairo_line_to(cr, 360, 380);
        Stroke(cr, Hex(0xFFFFFF, 0.9), 14);
        cairo_new_path(cr);
        Heart(cr, 360, 580, 70);
        FillFlat(cr, Hex(0xFF8FB0, 0.8));
        cairo_new_path(cr);
        RoundRect(cr, 150, 900, 420, 60, 30);
        FillFlat(cr, Hex(0xFFFFFF, 0.8));
    });
}

// ---------------------------------------------------------------------------
// Ambience pictures: one small flat scene per setting.

namespace {

void Sky(cairo_t* cr, uint32_t top, uint32_t bottom, int, int h) {
    SourceLinear(cr, 0, 0, 0, h, {{0, Hex(top)}, {1, Hex(bottom)}});
    cairo_paint(cr);
}

void Shape(cairo_t* cr, Rgba c) {
    FillAndStroke(cr, c, Shade(c, -0.4), 3);
    cairo_new_path(cr);
}

constexpr int kSceneW = 640, kSceneH = 400;

// An outlined flat rectangle: walls, windows, pictures, stalls.
void Block(cairo_t* cr, double x, double y, double w, double h, Rgba c) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    Shape(cr, c);
}

// The floor of a scene: a flat band from `top` down to the bottom edge.
void Floor(cairo_t* cr, double top, uint32_t color) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, top, kSceneW, kSceneH - top);
    FillFlat(cr, Hex(color));
}

void Scene(cairo_t* cr, const std::string& a) {
    const int W = kSceneW, H = kSceneH;
    Random rnd(a.size() * 7 + 1);
    if (a == "Nightclub") {
        Sky(cr, 0x2A1A4A, 0x5A2A7A, W, H);
        for (int i = 0; i < 5; ++i) {
            const double x = 40 + i * 140;
            PolygonPath(cr, {{320, 60}, {x - 40, H}, {x + 40, H}});
            static const uint32_t c[] = {0xFF6FD8, 0x6FD8FF, 0xFFE26F, 0x8AFF8A, 0xFF8A6F};
            FillFlat(cr, Hex(c[i], 0.25));
        }
        cairo_new_path(cr);
        Ellipse(cr, 320, 70, 46, 46);
        Shape(cr, Hex(0xD8DCE8));
        for (int i = 0; i < 20; ++i) {
            cairo_new_path(cr);
            cairo_rectangle(cr, 290 + (i % 5) * 12, 44 + (i / 5) * 12, 9, 9);
            FillFlat(cr, Hex(i % 2 ? 0xFFFFFF : 0xA8B0C8));
        }
        Floor(cr, 320, 0x1A1030);
        for (int i = 0; i < 40; ++i)
            Sparkle(cr, rnd.Range(0, W), rnd.Range(0, 300), rnd.Range(3, 7), Hex(0xFFFFFF, 0.8));
    } else if (a == "Restaurant") {
        Sky(cr, 0xF8D8B8, 0xE8B890, W, H);
        Block(cr, 80, 40, 200, 160, Hex(0x2A3A6A));
        Ellipse(cr, 230, 80, 20, 20);
        FillFlat(cr, Hex(0xFFF2C0));
        cairo_new_path(cr);
        Ellipse(cr, 320, 330, 300, 60);
        Shape(cr, Hex(0xFFFFFF));
        cairo_new_path(cr);
        RoundRect(cr, 300, 220, 16, 90, 6);
        Shape(cr, Hex(0xFFF6E0));
        Glow(cr, 308, 206, 24, 30, Hex(0xFFD45A, 0.8));
        cairo_new_path(cr);
        Ellipse(cr, 180, 320, 60, 18);
        Shape(cr, Hex(0xF0F0F0));
        cairo_new_path(cr);
        Ellipse(cr, 460, 320, 60, 18);
        Shape(cr, Hex(0xF0F0F0));
        PolygonPath(cr, {{540, 200}, {570, 310}, {510, 310}});
        Shape(cr, Hex(0xB83A5A, 0.85));
    } else if (a == "Resort") {
        Sky(cr, 0x7FD0F5, 0xD6F2FF, W, H);
        cairo_new_path(cr);
        Ellipse(cr, 520, 80, 46, 46);
        Shape(cr, Hex(0xFFD45A));
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, 230, W, 60);
        FillFlat(cr, Hex(0x3AB8D8));
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 290);
        cairo_curve_to(cr, 200, 270, 440, 280, W, 290);
        cairo_line_to(cr, W, H);
        cairo_line_to(cr, 0, H);
        cairo_close_path(cr);
        Shape(cr, Hex(0xF8E0A8));
        cairo_new_path(cr);
        cairo_move_to(cr, 120, 330);
        cairo_curve_to(cr, 110, 250, 140, 170, 170, 120);
        Stroke(cr, Hex(0x8A5A2A), 14);
        for (int i = 0; i < 5; ++i) {
            cairo_new_path(cr);
            double ang = -2.6 + i * 0.55;
            cairo_move_to(cr, 170, 120);
            cairo_curve_to(cr, 170 + std::cos(ang) * 50, 120 + std::sin(ang) * 50 - 20, 170 + std::cos(ang) * 90,
                           120 + std::sin(ang) * 90, 170 + std::cos(ang) * 110, 130 + std::sin(ang) * 100);
            Stroke(cr, Hex(0x3A9A4A), 16);
        }
    } else if (a == "SnowMountain") {
        Sky(cr, 0xA8C8F0, 0xEAF2FF, W, H);
        for (int i = 0; i < 3; ++i) {
            const double x = 100 + i * 220, peak = 90 + i * 30;
            PolygonPath(cr, {{x - 200, H}, {x, peak}, {x + 200, H}});
            Shape(cr, Hex(i == 1 ? 0x7A8AB8 : 0x8A9AC8));
            // The snow cap, its lower edge zig-zagging.
            PolygonPath(cr, {{x - 60, peak + 70}, {x, peak}, {x + 60, peak + 70}, {x + 20, peak + 55},
                             {x - 20, peak + 75}});
            Shape(cr, Hex(0xFFFFFF));
        }
        for (int i = 0; i < 60; ++i) {
            FillEllipse(cr, rnd.Range(0, W), rnd.Range(0, H), 3, 3, Hex(0xFFFFFF, 0.9));
        }
    } else if (a == "templeFair") {
        Sky(cr, 0xFFB070, 0xFFE0B0, W, H);
        PolygonPath(cr, {{140, 150}, {320, 70}, {500, 150}});
        Shape(cr, Hex(0xB83A2A));
        Block(cr, 180, 150, 280, 170, Hex(0xE85A3A));
        Block(cr, 290, 220, 60, 100, Hex(0x7A2A1A));
        for (int i = 0; i < 6; ++i) {
            double x = 40 + i * 112;
            cairo_new_path(cr);
            Ellipse(cr, x, 60 + (i % 2) * 20, 26, 32);
            Shape(cr, Hex(0xE8303A));
            Glow(cr, x, 60 + (i % 2) * 20, 14, 18, Hex(0xFFE070, 0.7));
        }
        Floor(cr, 320, 0xC89060);
    } else if (a == "Market") {
        Sky(cr, 0x9ED8F5, 0xFFF6E0, W, H);
        for (int i = 0; i < 3; ++i) {
            double x = 30 + i * 205;
            for (int s = 0; s < 5; ++s) {
                cairo_new_path(cr);
                cairo_rectangle(cr, x + s * 36, 120, 36, 50);
                FillFlat(cr, Hex(s % 2 ? 0xFFFFFF : (i == 1 ? 0x5ACB7A : 0xFF6F6F)));
            }
            Block(cr, x, 170, 180, 120, Hex(0xC8905A));
            for (int k = 0; k < 6; ++k) {
                cairo_new_path(cr);
                Ellipse(cr, x + 24 + (k % 3) * 66, 200 + (k / 3) * 50, 20, 18);
                static const uint32_t fruit[] = {0xFF5A3A, 0xFFC83A, 0x8ADB4A};
                Shape(cr, Hex(fruit[(k + i) % 3]));
            }
        }
        Floor(cr, 300, 0xD8C8A8);
    } else if (a == "prom") {
        Sky(cr, 0x4A2A6A, 0xB86AA8, W, H);
        StrokeLine(cr, 320, 0, 320, 40, Hex(0xFFD45A), 4);
        for (int i = 0; i < 9; ++i) {
            double x = 220 + i * 25;
            cairo_new_path(cr);
            cairo_move_to(cr, 320, 40);
            cairo_curve_to(cr, x, 70, x, 90, x, 110);
            Stroke(cr, Hex(0xFFE9A0, 0.8), 2);
            FillEllipse(cr, x, 118, 6, 9, Hex(0xFFFFFF, 0.9));
        }
        Glow(cr, 320, 80, 120, 60, Hex(0xFFE9A0, 0.35));
        Floor(cr, 300, 0x6A3A5A);
        for (int i = 0; i < 8; ++i) {
            cairo_new_path(cr);
            cairo_rectangle(cr, i * 80, 300, 40, 100);
            FillFlat(cr, Hex(0x7A4A6A));
        }
        for (int i = 0; i < 30; ++i) Sparkle(cr, rnd.Range(0, W), rnd.Range(0, 290), rnd.Range(3, 7), Hex(0xFFE9A0, 0.9));
    } else if (a == "School") {
        Sky(cr, 0x9ED8F5, 0xE6F6FF, W, H);
        Block(cr, 140, 110, 360, 210, Hex(0xF5D8B0));
        PolygonPath(cr, {{120, 110}, {320, 40}, {520, 110}});
        Shape(cr, Hex(0xD85A4A));
        cairo_new_path(cr);
        Ellipse(cr, 320, 150, 26, 26);
        Shape(cr, Hex(0xFFFFFF));
        cairo_move_to(cr, 320, 150);
        cairo_line_to(cr, 320, 134);
        cairo_move_to(cr, 320, 150);
        cairo_line_to(cr, 332, 156);
        Stroke(cr, Hex(0x3A3A3A), 3);
        for (int i = 0; i < 4; ++i) {
            Block(cr, 170 + i * 84, 200, 50, 50, Hex(0x9ED8F5));
        }
        Floor(cr, 320, 0x8ACB6A);
    } else if (a == "CarRace") {
        Sky(cr, 0x7FC8F5, 0xDDF2FF, W, H);
        PolygonPath(cr, {{0, 260}, {W, 230}, {W, H}, {0, H}});
        FillFlat(cr, Hex(0x5A5A6A));
        for (int i = 0; i < 8; ++i) {
            cairo_new_path(cr);
            cairo_rectangle(cr, i * 90, 320 - i * 3, 50, 10);
            FillFlat(cr, Hex(0xFFFFFF));
        }
        cairo_new_path(cr);
        RoundRect(cr, 230, 250, 200, 60, 24);
        Shape(cr, Hex(0xE84B4B));
        for (int side : {0, 1}) {
            cairo_new_path(cr);
            Ellipse(cr, 270 + side * 120, 312, 22, 22);
            Shape(cr, Hex(0x2A2A2A));
        }
        for (int i = 0; i < 16; ++i) {
            cairo_new_path(cr);
            cairo_rectangle(cr, 520 + (i % 4) * 20, 40 + (i / 4) * 20, 20, 20);
            FillFlat(cr, Hex((i + i / 4) % 2 ? 0xFFFFFF : 0x2A2A2A));
        }
        StrokeLine(cr, 520, 40, 520, 200, Hex(0x8A8A8A), 5);
    } else if (a == "Home") {
        Sky(cr, 0xFFE6D0, 0xFFD0C0, W, H);
        Block(cr, 390, 50, 180, 150, Hex(0x9ED8F5));
        cairo_move_to(cr, 480, 50);
        cairo_line_to(cr, 480, 200);
        cairo_move_to(cr, 390, 125);
        cairo_line_to(cr, 570, 125);
        Stroke(cr, Hex(0xFFFFFF), 6);
        cairo_new_path(cr);
        RoundRect(cr, 60, 210, 300, 120, 30);
        Shape(cr, Hex(0xF28AA0));
        RoundRect(cr, 80, 170, 260, 70, 30);
        Shape(cr, Hex(0xF5A0B4));
        Floor(cr, 330, 0xC8906A);
        cairo_new_path(cr);
        Heart(cr, 210, 120, 26);
        Shape(cr, Hex(0xFF6F9A));
    } else {  // None: a soft, calm background.
        Sky(cr, 0xFFE6EE, 0xE8E0FF, W, H);
        for (int i = 0; i < 30; ++i)
            Sparkle(cr, rnd.Range(0, W), rnd.Range(0, H), rnd.Range(4, 10), Hex(0xFFFFFF, 0.9));
        cairo_new_path(cr);
        Heart(cr, 320, 200, 60);
        Shape(cr, Hex(0xFF8FB0));
    }
}

}  // namespace

void WriteAmbiences(const Output& out) {
    for (const char* a : {"Nightclub", "Restaurant", "Resort", "SnowMountain", "templeFair", "Market", "prom", "School",
                          "None", "CarRace", "Home"}) {
        std::string name = a;
        RenderCanvas(out, "Texture/UI/Ambience/" + name, 640, 400, [name](cairo_t* cr) {
            cairo_save(cr);
            RoundRect(cr, 0, 0, 640, 400, 36);
            cairo_clip(cr);
            Scene(cr, name);
            cairo_restore(cr);
            cairo_new_path(cr);
            RoundRect(cr, 3, 3, 634, 394, 34);
            Stroke(cr, Hex(0xFFFFFF), 6);
        });
    }
}

// ---------------------------------------------------------------------------
// Portraits of the faces: the theme pictures of the progress strip (the
// finished look, and a dark silhouette for the face still to come) and the
// customers' avatars of the ambience card.

namespace {

void PaintPortrait(cairo_t* cr, const FaceRecipe& f, bool madeUp) {
    FaceArt a(f);
    HairArt h(f);
    if (f.hair.style != HairStyle::None) h.Back(f.hair)(cr);
    a.Neck(madeUp)(cr);
    a.Top()(cr);
    for (int side : {1, -1}) a.Ear(side, madeUp)(cr);
    a.PaintSkin(cr, madeUp ? SkinLook::Liquid : SkinLook::Base);
    if (f.freckles) a.Freckles()(cr);
    if (madeUp) a.Blush(BlushLook(0))(cr);
    a.Nose()(cr);
    if (madeUp) a.NoseMade(HighlightLook(0))(cr);
    a.Mouth(madeUp ? MouthLook::LipstickOpen : MouthLook::NaturalSmile, LipstickLook(f.seed % 4 + 1))(cr);
    for (int side : {1, -1}) {
        a.EyeWhite(side)(cr);
        a.Iris(side, madeUp, LensLook(f.lens))(cr);
        a.LidPicture(side, Lid::Half, madeUp ? SkinLook::Liquid : SkinLook::Base)(cr);
        if (!f.monolid || madeUp) a.Crease(side, Lid::Half)(cr);
        if (madeUp) {
            a.Shadow(side, Lid::Half, 1, EyeShadowLook(f.seed % 3 + 1))(cr);
            a.Liner(side, Lid::Half, EyelinerLook(0))(cr);
            a.Lashes(side, Lid::Half, EyelashLook(f.male ? 1 : 2))(cr);
        }
        a.BrowNatural(side)(cr);
        if (madeUp && f.species == Species::Human) a.BrowMade(side, BrowLook(0, f.brow))(cr);
    }
    if (f.hair.style != HairStyle::None) h.Front(f.hair)(cr);
}

void Portrait(const Output& out, const std::string& path, const FaceRecipe& f, bool madeUp, uint32_t bg, bool black) {
    RenderCanvas(out, path, 256, 256, [&](cairo_t* cr) {
        cairo_new_path(cr);
        Ellipse(cr, 128, 128, 122, 122);
        Source(cr, black ? Hex(0xE8E0EC) : Hex(bg));
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        double top = f.species == Species::Rabbit ? f.shape.earY - f.shape.earH * 0.3 : f.shape.topY - 120;
        double k = 236.0 / (f.shape.chinY + 160 - top);
        cairo_translate(cr, 128, 10);
        cairo_scale(cr, k, k);
        cairo_translate(cr, 0, -top);
        if (black) {
            // The next face, still a secret: its shape in one dark tone.
            cairo_push_group(cr);
            PaintPortrait(cr, f, true);
            cairo_pattern_t* shape = cairo_pop_group(cr);
            Source(cr, Hex(0x4A3A5A, 0.85));
            cairo_mask(cr, shape);
            cairo_pattern_destroy(shape);
        } else {
            PaintPortrait(cr, f, madeUp);
        }
        cairo_restore(cr);
        cairo_new_path(cr);
        Ellipse(cr, 128, 128, 122, 122);
        Stroke(cr, Hex(0xFFFFFF), 8);
        Stroke(cr, Hex(0xFF8FB8), 3);
    });
}

}  // namespace

void WritePortraits(const Output& out) {
    static const uint32_t bgs[] = {0xFFD6E4, 0xD6ECFF, 0xFFF0C8, 0xDDF5D8, 0xE8DCFF, 0xFFE0D0};
    int i = 0;
    for (const FaceRecipe& f : AllFaces()) {
        Portrait(out, "Texture/UI/Theme/" + f.name, f, true, bgs[i % 6], false);
        Portrait(out, "Texture/UI/Theme/" + f.name + "_Black", f, true, bgs[i % 6], true);
        ++i;
    }
    // Customers: eight of the faces as they come in, hair done and smiling.
    int n = 1;
    for (const FaceRecipe& f : AllFaces()) {
        if (f.species != Species::Human || n > 8) continue;
        FaceRecipe clean = f;
        clean.darkCircles = false;
        Portrait(out, "Texture/UI/Avatar/" + std::to_string(n), clean, false, bgs[(n + 2) % 6], false);
        ++n;
    }
}

// ---------------------------------------------------------------------------
// Icons of the style options and of the ornaments.

namespace {

void StyleIcon(cairo_t* cr, const std::string& tool, int id) {
    double cx = 64, cy = 66;
    cairo_new_path(cr);
    if (tool == "Lipstick") {
        Look l = LipstickLook(id);
        RoundRect(cr, cx - 20, cy, 40, 44, 6);
        Shape(cr, Hex(0xD8D8E0));
        cairo_move_to(cr, cx - 15, cy);
        cairo_line_to(cr, cx - 15, cy - 30);
        cairo_line_to(cr, cx + 15, cy - 44);
        cairo_line_to(cr, cx + 15, cy);
        cairo_close_path(cr);
        Shape(cr, l.main);
        StrokeLine(cr, cx - 8, cy - 6, cx - 8, cy - 28, Hex(0xFFFFFF, 0.6), 5);
    } else if (tool == "EyeShadow") {
        Look l = EyeShadowLook(id);
        Ellipse(cr, cx, cy, 44, 44);
        Shape(cr, Hex(0xF5F0F5));
        Ellipse(cr, cx - 16, cy, 18, 18);
        Shape(cr, l.main);
        Ellipse(cr, cx + 16, cy, 18, 18);
        Shape(cr, l.second);
        if (l.shape == 2) Sparkle(cr, cx, cy - 22, 8, Hex(0xFFFFFF));
    } else if (tool == "Eyeliner" || tool == "Eyelash") {
        Look l = tool == "Eyeliner" ? EyelinerLook(id) : EyelashLook(id);
        cairo_move_to(cr, cx - 42, cy + 4);
        cairo_curve_to(cr, cx - 20, cy - 26, cx + 20, cy - 26, cx + 42, cy + 4);
        cairo_curve_to(cr, cx + 20, cy + 26, cx - 20, cy + 26, cx - 42, cy + 4);
        cairo_close_path(cr);
        Shape(cr, Hex(0xFFFFFF));
        Ellipse(cr, cx, cy + 2, 14, 14);
        Shape(cr, Hex(0x6A4A3A));
        cairo_move_to(cr, cx - 42, cy + 4);
        cairo_curve_to(cr, cx - 20, cy - 26, cx + 20, cy - 26, cx + 42, cy + 4);
        if (tool == "Eyeliner") {
            cairo_line_to(cr, cx + 42 + (l.shape ? 16 : 4), cy - (l.shape ? 12 : 2));
            Stroke(cr, l.main, 6);
        } else {
            Stroke(cr, l.main, 3);
            int n = l.shape == 2 ? 9 : (l.shape == 1 ? 6 : 7);
            for (int i = 0; i < n; ++i) {
                double t = 0.15 + 0.8 * i / (n - 1);
                double x = cx - 42 + 84 * t, y = cy + 4 - 30 * std::sin(t * M_PI) * 0.75;
                StrokeLine(cr, x, y, x + 4 + 6 * t, y - (10 + l.shape * 5) * (0.6 + 0.6 * t), l.main, 2.6);
            }
        }
    } else if (tool == "EyebrowPencil") {
        Look l = BrowLook(id, Hex(0x6A4A3A));
        double arch = l.shape == 0 ? 4 : (l.shape == 2 ? 10 : 14);
        double t = l.shape == 2 ? 16 : 11;
        cairo_move_to(cr, cx - 44, cy + 8);
        cairo_curve_to(cr, cx - 20, cy - arch - t * 0.5, cx + 10, cy - arch - t * 0.6, cx + 44, cy);
        cairo_curve_to(cr, cx + 10, cy - arch + t * 0.3, cx - 20, cy - arch + t * 0.6, cx - 44, cy + 8 + t * 0.5);
        cairo_close_path(cr);
        Shape(cr, l.second);
    } else if (tool == "Blush") {
        Look l = BlushLook(id);
        Ellipse(cr, cx, cy, 44, 44);
        Shape(cr, Hex(0xF5E8EE));
        Glow(cr, cx, cy, 36, 36, WithAlpha(l.main, 0.95));
        if (l.shape == 2) {
            cairo_new_path(cr);
            Heart(cr, cx, cy, 12);
            FillFlat(cr, Hex(0xFFFFFF));
        }
    } else if (tool == "Lenses") {
        Look l = LensLook(id);
        Ellipse(cr, cx, cy, 40, 40);
        Source(cr, l.main);
        cairo_fill_preserve(cr);
        FillRadial(cr, cx, cy + 10, 44, WithAlpha(Shade(l.main, 0.4), 1), WithAlpha(l.second, 1));
        Stroke(cr, Shade(l.second, -0.4), 3);
        FillEllipse(cr, cx, cy, 16, 16, Hex(0x1A1214));
        Sparkle(cr, cx + 14, cy - 16, 9, Hex(0xFFFFFF));
    } else {  // HighLight
        Look l = HighlightLook(id);
        RoundRect(cr, cx - 16, cy - 40, 32, 80, 14);
        Shape(cr, Mix(WithAlpha(l.main, 1), Hex(0xF0E0F0), 0.3));
        Sparkle(cr, cx, cy - 10, 14, Hex(0xFFFFFF));
    }
    cairo_new_path(cr);
}

}  // namespace

void WriteStyleAndOrnamentIcons(const Output& out) {
    for (const std::string tool :
         {"Lipstick", "EyeShadow", "Eyeliner", "Eyelash", "EyebrowPencil", "Blush", "Lenses", "HighLight"}) {
        for (int id = 1; id <= StyleCount(tool); ++id)
            RenderCanvas(out, "Texture/UI/Style/" + tool + "/" + std::to_string(id), 128, 128, [&](cairo_t* cr) {
                IconBadge(cr, 128, 128, 0xFFE6EE);
                StyleIcon(cr, tool, id);
            });
    }
    FaceShape standard;
    for (const OrnamentDef& d : Ornaments()) {
        RenderFitted(out, "Texture/UI/Ornament/" + d.key, 160, 160, 18,
                     [](cairo_t* cr) { IconBadge(cr, 160, 160, 0xF4ECFF); },
                     OrnamentIconDrawing(standard, d.key));
    }
}

// ---------------------------------------------------------------------------
// The salon around the chair: six sections, four looks each, and the store
// card pictures.

namespace {

void SectionLook(cairo_t* cr, int section, int level) {
    static const uint32_t wall[] = {0xFDEFF4, 0xEAF4FF, 0xFFF4DC, 0xF2E6FF};
    switch (section) {
        case 0: {  // Wallpaper
            Sky(cr, wall[level], wall[level], 720, 1280);
            for (int y = 0; y < 1280; y += 80)
                for (int x = 0; x < 720; x += 80) {
                    cairo_new_path(cr);
                    double ox = (y / 80) % 2 ? 40 : 0;
                    if (level == 1) {
                        cairo_rectangle(cr, x, 0, 28, 1280);
                        FillFlat(cr, Hex(0xD6E8FF, 0.5));
                    } else if (level == 2) {
                        Heart(cr, x + ox + 20, y + 20, 10);
                        FillFlat(cr, Hex(0xFFC8D8, 0.7));
                    } else if (level == 3) {
                        Star(cr, x + ox + 20, y + 20, 12, 5, 5);
                        FillFlat(cr, Hex(0xE8C8FF, 0.8));
                    } else {
                        Ellipse(cr, x + ox + 20, y + 20, 4, 4);
                        FillFlat(cr, Hex(0xF8D8E4, 0.8));
                    }
                }
            break;
        }
        case 1: {  // Floor
            static const uint32_t floor[] = {0xD8B08A, 0xF0E8E0, 0xF7B8C8, 0xF4F0F8};
            cairo_new_path(cr);
            cairo_rectangle(cr, 0, 0, 720, 300);
            FillFlat(cr, Hex(floor[level]));
            for (int i = 0; i < 12; ++i) {
                cairo_new_path(cr);
                if (level == 0) {
                    cairo_rectangle(cr, i * 60, 0, 3, 300);
                } else {
                    cairo_rectangle(cr, (i % 6) * 120 + (i / 6) * 60, (i / 6) * 150, 118, 148);
                }
                FillFlat(cr, WithAlpha(Shade(Hex(floor[level]), -0.2), level == 0 ? 0.6 : 0.25));
            }
            if (level == 3)
                for (int i = 0; i < 8; ++i) Sparkle(cr, 40 + i * 90, 60 + (i % 3) * 70, 8, Hex(0xFFFFFF, 0.9));
            break;
        }
        case 2: {  // Mirror
            static const uint32_t frame[] = {0xE8E0E8, 0xF5C8D8, 0xFFFFFF, 0xFFD45A};
            cairo_new_path(cr);
            Ellipse(cr, 200, 260, 170, 220);
            Shape(cr, Hex(frame[level]));
            cairo_new_path(cr);
            Ellipse(cr, 200, 260, 145, 195);
            FillRadial(cr, 160, 190, 260, Hex(0xFFFFFF, 1), Hex(0xCFE6F5, 1));
            cairo_new_path(cr);
            if (level >= 2)
                for (int i = 0; i < 12; ++i) {
                    double a = i * M_PI / 6;
                    cairo_new_path(cr);
                    Ellipse(cr, 200 + std::cos(a) * 158, 260 + std::sin(a) * 208, 11, 11);
                    Shape(cr, Hex(0xFFF2B0));
                    Glow(cr, 200 + std::cos(a) * 158, 260 + std::sin(a) * 208, 18, 18, Hex(0xFFF6C8, 0.6));
                }
            if (level == 3) {
                cairo_new_path(cr);
                Heart(cr, 200, 40, 30);
                Shape(cr, Hex(0xFF6F9A));
            }
            break;
        }
        case 3: {  // Chair
            static const uint32_t seat[] = {0xC8B8A8, 0x8EC9E8, 0xFF8FB8, 0xB88CE8};
            Rgba c = Hex(seat[level]);
            if (level >= 1) {
                cairo_new_path(cr);
                RoundRect(cr, 80, 20, 240, 230, 60);
                Shape(cr, c);
            }
            cairo_new_path(cr);
            RoundRect(cr, 50, 230, 300, 80, 36);
            Shape(cr, Shade(c, -0.05));
            cairo_new_path(cr);
            cairo_rectangle(cr, 185, 310, 30, 120);
            Shape(cr, Hex(0xB8B8C8));
            cairo_new_path(cr);
            Ellipse(cr, 200, 440, 110, 24);
            Shape(cr, Hex(0xA8A8B8));
            if (level == 3) {
                cairo_new_path(cr);
                Star(cr, 200, 60, 30, 13, 5);
                Shape(cr, Hex(0xFFD45A));
            }
            break;
        }
        case 4: {  // Lamp
            if (level == 0) {
                StrokeLine(cr, 150, 0, 150, 120, Hex(0x5A5A6A), 4);
                cairo_new_path(cr);
                Ellipse(cr, 150, 150, 34, 40);
                Shape(cr, Hex(0xFFF2B0));
            } else {
                int arms = level == 1 ? 1 : (level == 2 ? 3 : 5);
                StrokeLine(cr, 150, 0, 150, 90, Hex(0xC8A040), 5);
                for (int i = 0; i < arms; ++i) {
                    double x = arms == 1 ? 150 : 40 + i * 220.0 / (arms - 1);
                    cairo_new_path(cr);
                    cairo_move_to(cr, 150, 90);
                    cairo_curve_to(cr, 150, 130, x, 110, x, 150);
                    Stroke(cr, Hex(0xC8A040), 4);
                    PolygonPath(cr, {{x - 30, 200}, {x - 16, 150}, {x + 16, 150}, {x + 30, 200}});
                    Shape(cr, Hex(level == 3 ? 0xFFF6FF : 0xFFD6E4));
                    Glow(cr, x, 205, 40, 24, Hex(0xFFF2B0, 0.7));
                }
                if (level == 3)
                    for (int i = 0; i < 9; ++i) Sparkle(cr, 40 + i * 28, 230 + (i % 2) * 18, 6, Hex(0xFFFFFF, 0.95));
            }
            break;
        }
        default: {  // Plant
            static const uint32_t pot[] = {0xC8785A, 0xFFFFFF, 0x8EC9E8, 0xFFD45A};
            PolygonPath(cr, {{90, 250}, {210, 250}, {190, 360}, {110, 360}});
            Shape(cr, Hex(pot[level]));
            int leaves = 3 + level * 2;
            for (int i = 0; i < leaves; ++i) {
                double a = -M_PI / 2 + (i - (leaves - 1) / 2.0) * 0.35;
                cairo_new_path(cr);
                cairo_save(cr);
                cairo_translate(cr, 150, 250);
                cairo_rotate(cr, a + M_PI / 2);
                Ellipse(cr, 0, -60 - level * 10, 18, 60 + level * 10);
                cairo_restore(cr);
                Shape(cr, Hex(i % 2 ? 0x5ACB7A : 0x3AA85A));
            }
            for (int i = 0; i < level * 2; ++i)
                Flower(cr, 90 + i * 40, 120 - (i % 2) * 30 - level * 10, 20, Hex(i % 2 ? 0xFF8FB8 : 0xFFFFFF), Hex(0xFFC83A), 3);
            break;
        }
    }
}

// The floor's card: tiles of its second look seen in perspective, with the
// foot of the wall behind them, so that the card reads as a floor and not
// as a flat strip of colour.
void FloorCard(cairo_t* cr) {
    const Rgba tile = Hex(0xF7B8C8), light = Hex(0xFDE0E8), grout = Shade(tile, -0.3);
    const Pt farL{60, 80}, farR{240, 80}, nearL{0, 270}, nearR{300, 270};
    cairo_new_path(cr);
    cairo_rectangle(cr, 60, 10, 180, 70);
    FillVertical(cr, 10, Hex(0xFFF6EE), 80, Hex(0xF6E2D8));
    cairo_new_path(cr);
    cairo_rectangle(cr, 60, 66, 180, 14);
    Shape(cr, Hex(0xFFFFFF));
    // Rows shrink towards the wall.
    const int rows = 4, cols = 5;
    auto depth = [](int i) {
        const double t = static_cast<double>(i) / rows;
        return t * (0.55 + 0.45 * t);
    };
    auto at = [&](double u, double v) { return Lerp(Lerp(farL, nearL, v), Lerp(farR, nearR, v), u); };
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            const double u0 = static_cast<double>(j) / cols, u1 = static_cast<double>(j + 1) / cols;
            PolygonPath(cr, {at(u0, depth(i)), at(u1, depth(i)), at(u1, depth(i + 1)), at(u0, depth(i + 1))});
            FillAndStroke(cr, (i + j) % 2 ? light : tile, WithAlpha(grout, 0.8), 2);
        }
    PolygonPath(cr, {farL, farR, nearR, nearL});
    Stroke(cr, Shade(tile, -0.45), 3);
    cairo_new_path(cr);
    Sparkle(cr, 200, 150, 14, Hex(0xFFFFFF, 0.95));
    Sparkle(cr, 90, 220, 10, Hex(0xFFFFFF, 0.9));
}

}  // namespace

void WriteStore(const Output& out) {
    static const char* names[] = {"Wallpaper", "Floor", "Mirror", "Chair", "Lamp", "Plant"};
    for (int s = 0; s < 6; ++s) {
        for (int level = 0; level < 4; ++level) {
            std::string path = std::string("Texture/Store/") + names[s] + "/" + std::to_string(level);
            if (s == 0) RenderCanvas(out, path, 720, 1280, [s, level](cairo_t* cr) { SectionLook(cr, s, level); });
            else RenderPicture(out, path, [s, level](cairo_t* cr) { SectionLook(cr, s, level); });
        }
        RenderFitted(out, "Texture/UI/Store/" + std::to_string(s), 220, 220, 22,
                     [](cairo_t* cr) { IconBadge(cr, 220, 220, 0xFFF0F6); },
                     [s](cairo_t* cr) {
                         if (s == 1) {
                             FloorCard(cr);
                             return;
                         }
                         if (s == 0) {
                             cairo_rectangle(cr, 0, 0, 300, 300);
                             cairo_clip(cr);
                         }
                         SectionLook(cr, s, 2);
                     });
    }
}

}  // namespace salon::gen
