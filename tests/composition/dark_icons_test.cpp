// Built-in icons on the dark theme: glyphs drawn in dark grey are turned
// light so that they show on dark windows; icons in colour stay as drawn.
#include "tests/driver/fixture.h"

#include "composition/pnpanel_icons.h"
#include "host/toolkit/imagen_qt.h"

#include "platform/velkit.h"

#include <QColor>
#include <QImage>

namespace {

class DarkIcons : public vktest::Fixture
{
protected:
    void TearDown() override
    {
        pnpaleta_set_dark_mode(FALSO);
        vktest::Fixture::TearDown();
    }
};

// The lightest and the darkest of the drawn pixels of every image of the icon.
struct Claridad
{
    float minima = 1, maxima = 0;
};

Claridad claridad(vk_func_icono_t builder)
{
    Imagen_t* imagen = imagen_nousar_carga_recurso(builder, 0, "test", "icon");
    Claridad c;
    for (const QImage& i : imagen->tamanyos)
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x) {
                const QColor p = i.pixelColor(x, y);
                if (p.alpha() == 0)
                    continue;
                c.minima = std::min(c.minima, p.lightnessF());
                c.maxima = std::max(c.maxima, p.lightnessF());
            }
    imagen_destruye(&imagen);
    return c;
}

TEST_F(DarkIcons, DarkGlyphsTurnLightAndColouredIconsStayAsDrawn)
{
    // The close cross of a movable panel is a dark grey glyph; the OK mark a
    // green disc with a white tick.
    const Claridad cruz_clara = claridad(&pndispmovil_icono_recurso_cerrar);
    const Claridad ok_claro = claridad(&pnpanel_icono_recurso_ok);
    pnpaleta_set_dark_mode(CIERTO);
    const Claridad cruz_oscura = claridad(&pndispmovil_icono_recurso_cerrar);
    const Claridad ok_oscuro = claridad(&pnpanel_icono_recurso_ok);

    EXPECT_LT(cruz_clara.maxima, 0.5f);
    EXPECT_GT(cruz_oscura.minima, 0.5f) << "the cross stays dark on the dark theme";
    EXPECT_FLOAT_EQ(ok_oscuro.minima, ok_claro.minima);
    EXPECT_FLOAT_EQ(ok_oscuro.maxima, ok_claro.maxima);
}

} // namespace
