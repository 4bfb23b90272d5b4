// Fonts, colours and the widget style.
#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace kit {

namespace colour {
inline constexpr QColor kBlack{0, 0, 0};
inline constexpr QColor kWhite{255, 255, 255};
inline constexpr QColor kBlue{0, 0, 255};
inline constexpr QColor kRed{255, 0, 0};
inline constexpr QColor kLightGrey{0xE0, 0xE0, 0xE0};
inline constexpr QColor kGrey{0xC0, 0xC0, 0xC0};
inline constexpr QColor kDarkGrey{0x80, 0x80, 0x80};
inline constexpr QColor kFace{0xF0, 0xF0, 0xF0};  // the bare window
}  // namespace colour

// 宋体, 楷体_GB2312 and 华文细黑, or the Noto face that stands in. Texts are aligned with runs of
// blanks, so the Latin letters of Song are exactly half as wide as its Chinese ones.
enum class Face { Song, Kai, ThinHei };

[[nodiscard]] QFont songFont(double points = 9);
[[nodiscard]] QFont fontOf(Face face, double points);
[[nodiscard]] QFont bold(QFont font);
[[nodiscard]] QFont italic(QFont font);

// A disabled control keeps its greyed text.
void setTextColour(QWidget& widget, const QColor& colour);
void setBackColour(QWidget& widget, const QColor& colour);

// Sets the application's style, palette and font.
void applyLook();

}  // namespace kit
