// The dark theme: the marks a person reads a choice by must stand out from
// the dark window.
#include "tests/driver/fixture.h"

#include "platform/velkit.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>

namespace {

class DarkTheme : public vktest::Fixture
{
protected:
    void TearDown() override
    {
        pnpaleta_set_dark_mode(FALSO);
        vktest::Fixture::TearDown();
    }
};

// How far the lightest pixel of the indicator is from the window's colour.
template <class Boton>
float contraste_del_indicador(QStyle::SubElement indicador)
{
    Boton boton(QStringLiteral("Steel"));
    boton.resize(boton.sizeHint());
    QStyleOptionButton opcion;
    opcion.initFrom(&boton);
    const QRect r = boton.style()->subElementRect(indicador, &opcion, &boton);
    const QImage imagen = boton.grab().toImage();
    const float ventana = boton.palette().color(QPalette::Window).lightnessF();
    float mayor = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            mayor = std::max(mayor, std::abs(imagen.pixelColor(x, y).lightnessF() - ventana));
    return mayor;
}

TEST_F(DarkTheme, UncheckedRadiosAndChecksAreRingedVisibly)
{
    constexpr float visible = 0.25f;
    pnpaleta_set_dark_mode(CIERTO);
    EXPECT_GT(contraste_del_indicador<QRadioButton>(QStyle::SE_RadioButtonIndicator), visible);
    EXPECT_GT(contraste_del_indicador<QCheckBox>(QStyle::SE_CheckBoxIndicator), visible);
}

} // namespace
