#pragma once
// The platform's own header: the game's code never includes it (tests and benchmarks may).
// Text laid out on an unhinted twin of its font, whose advances are the font's own, and drawn in
// the font itself: the pixels the toolkit's own text drawing gives, with each glyph hinted only to be
// drawn, not again to be laid out.
class QFont;
class QPainter;
class QRect;
class QString;

// The font without hinting: with slight hinting its advances, widths and line heights are the
// font's own, and it measures them without running the glyphs' programs.
QFont UnhintedTwin(const QFont& font);

// One line of text with its baseline's left end at (x, baseline), in `font`; underlined when the font
// is. False, with nothing drawn, for glyphs from more than one face or a line through the text.
bool DrawTextLine(QPainter& p, const QFont& font, double x, double baseline, const QString& text);

// Text in `r` as QPainter::drawText(r, flags, text) draws it in the painter's font and pen, for one
// line with any alignment and its "&" marks shown or hidden. False, with nothing drawn, for anything
// else (more lines, wrapping, tabs, right to left, glyphs from more than one face).
bool DrawTextInRect(QPainter& p, const QRect& r, int flags, const QString& text);
