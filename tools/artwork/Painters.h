// The painters of every picture the programs carry. Each returns the picture
// at its final pixel size; the catalogue gives names, sizes and file types.
#pragma once
#include <QImage>

namespace artwork {

// Chart wheels of view 2 (245 x 243, centre (122, 121)): natal area inside
// radius 77, sign band 77..89, moving planets beyond 86. `look` 0..5.
QImage ChartWheel(int look);
// Zodiac rings drawn over a wheel (245 x 243), white everywhere but the
// sign band, since white is their transparent colour. `style` 1..8.
QImage ZodiacRing(int style);
// The two pages of the person chooser's small wheel (228 x 182, centre
// (113, 90), spokes out to radius 88).
QImage NameWheelPage(int page);
// View 2's small wheel switch (105 x 63).
QImage MiniWheel();

// Planet glyph sets of the chart wheel (1..4) and of the data panel (5),
// square, white transparent.
QImage PlanetGlyph(int set, int planet);
QImage AspectGlyph15(int kind);
QImage SignGlyph15(int sign);
QImage PlanetSymbol21(int planet);       // 21 x 21
QImage PlanetSymbol21x19(int planet);    // 21 x 19
QImage AspectSymbol(int kind, bool red);  // 21 x 19
QImage OppositeArrows();                  // 16 x 16
QImage PlanetPicture64(int planet);
QImage PlanetSymbol64(int planet);

// Tileable window textures (1..5) and starry heading backgrounds (1..4).
QImage Texture(int n);
QImage StarTexture(int n);
QImage TitleMask();   // 322 x 36
QImage TitleMask2();  // 322 x 4
QImage SplashBackground();  // 400 x 300
QImage AboutMarble();       // 400 x 300, grey scale
QImage Logo();              // 330 x 46
QImage HeadingStrip();      // 351 x 21, view 1
QImage TitleStrip();        // 351 x 21, view 2
QImage ComboFace();         // 165 x 22
QImage ListButton();        // 61 x 21
QImage CalendarIcon(int width, int height);
QImage DayListIcon();       // 29 x 14
QImage AgendaIcon();        // 29 x 14
QImage ArrowCursor();       // 32 x 32, with alpha

}  // namespace artwork
