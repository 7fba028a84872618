// Self-wrapping texts: how a text breaks into lines, and re-wrapping when the
// dialog is resized.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "composition/pndimtext_interno.h"
#include "host/driver_hooks.h"

#include "vormika/pndimtext.h"
#include "vormika/pnpanel.h"

#include "platform/velkit.h"

#include <QApplication>
#include <QDialog>
#include <QScrollBar>

#include <string>
#include <vector>

namespace {

// Exercises self-wrapping text at two levels: the function that cuts a string into lines for a
// pixel width, and the panels that show such lines. The first test calls the cutter directly, with
// widths measured in the same font by ancho. The other two open dialogs, let Qt work off its
// pending events before measuring, and read back either the wrapped static text or, through busca
// and lineas_de, the children of the component named "lineas". Their checks compare widths and
// line counts instead of exact breaks, so they don't depend on the font in use.
class SelfWrappingText : public vktest::Fixture
{
};

// Measures with the same font that is later passed to the code under test. Expected widths then
// follow the installed font; with another font here the limits in the case table would no longer
// fall between the intended letters.
uint32_t ancho(const std::u16string& texto)
{
    uint32_t w = 0;
    toolkit_getDimensionTexto(texto.c_str(), vk_letra::normal, &w, nullptr);
    return w;
}

using Lineas = std::vector<std::u16string>;

TEST_F(SelfWrappingText, BreaksAfterTheLastSpaceOrBeforeTheCharacterThatDoesNotFit)
{
    struct Caso
    {
        const char* que;
        std::u16string texto;
        uint32_t ancho;
        Lineas lineas;
    };
    // The widths sit right at the edge of a break. In the second case the limit is one pixel less
    // than "abcd" needs, so "abc" is kept and the cut falls before "d". A width of 1 stands for a
    // line narrower than a glyph: one character is still put on each line, so the cutting moves
    // forward.
    const Caso casos[] = {
        {"a space stays at the end of its line", u"abc def", ancho(u"abc "), {u"abc ", u"def"}},
        {"no space: cut before the letter that overflows", u"abcdef", ancho(u"abcd") - 1, {u"abc", u"def"}},
        {"a paragraph that fits is one line", u"ab cd ef", ancho(u"ab cd ef"), {u"ab cd ef"}},
        {"an empty paragraph is an empty line", u"uno\n\ndos", ancho(u"uno"), {u"uno", u"", u"dos"}},
        {"a letter wider than the line stands alone", u"WWW", 1, {u"W", u"W", u"W"}},
        {"a surrogate pair is never split", u"\U0001F600\U0001F600", 1, {u"\U0001F600", u"\U0001F600"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(vk::pndimtext::pndimtext_parte_texto(c.texto.c_str(), vk_letra::normal, c.ancho), c.lineas) << c.que;
}

// Searches depth first, testing the component itself before its children, and returns the first
// match. If a name occurs twice, the one met earlier in child order wins; null means that the name
// is nowhere in the subtree.
Componente_t* busca(Componente_t* c, const std::string& nombre)
{
    if (nombre == comp_getNombre(c))
        return c;
    for (uint32_t i = 0; i < comp_getNumHijos(c); ++i)
        if (Componente_t* h = busca(comp_getHijo(c, i), nombre))
            return h;
    return nullptr;
}

// The lines a fixed-row text shows, read from its panel "lineas".
std::vector<std::string> lineas_de(Panel_t* panel)
{
    std::vector<std::string> r;
    Componente_t* lineas = busca(panel_getComp(panel), "lineas");
    // A missing "lineas" gives an empty list, so a test fails on its size check instead of
    // following a null pointer.
    if (lineas == nullptr)
        return r;
    for (uint32_t i = 0; i < comp_getNumHijos(lineas); ++i)
        r.push_back(vktest::utf8(comp_getTexto_u(comp_getHijo(lineas, i))));
    return r;
}

TEST_F(SelfWrappingText, RewrapsWhenTheDialogIsResized)
{
    const WCHAR* texto = u"uno dos tres cuatro cinco seis siete ocho nueve diez once doce";
    Panel_t* simple = pndimtext_crea_simple(texto, vk_letra::normal, 0, VK_NINGUNO, 20);
    Panel_t* filas = pndimtext_crea_con_num_filas_fijo(texto, vk_letra::normal, 20, 30);
    Panel_t* caja = pnpanel_crea_en_vertical_2("caja", simple, filas, pnpanel_alineacion::expandido);
    vktest::run_dialog(
        caja,
        [&](vktest::User& u) {
            // Wrapping depends on the size the layout hands out. The pending events are processed
            // first, so that the width and lines read next belong to the settled dialog.
            QApplication::processEvents();
            StText_t* envuelto = sttext_getStText(u.find("caja/linea/sttext"));
            const uint32_t antes = sttext_getAnchoMaximoPixels(envuelto);
            const auto lineas_antes = lineas_de(filas);
            EXPECT_GT(lineas_antes.size(), 1u);

            QDialog* v = vk_host_ventana(u.dialog());
            // Only the width is doubled. The height stays, so a change in the line count comes
            // from the extra room across.
            v->resize(v->width() * 2, v->height());
            QApplication::processEvents();
            // The text is looked up again after the resize, so the test doesn't rely on the
            // earlier pointer surviving the new wrapping.
            envuelto = sttext_getStText(u.find("caja/linea/sttext"));
            EXPECT_GT(sttext_getAnchoMaximoPixels(envuelto), antes) << "wrapped again at the wider width";
            // Growing is not enough: the wrapping width must be exactly that of the row holding
            // the text, or lines would break too early or run past its edge.
            EXPECT_EQ(sttext_getAnchoMaximoPixels(envuelto), static_cast<uint32_t>(u.geometry("caja/linea").width()));
            EXPECT_LT(lineas_de(filas).size(), lineas_antes.size());
            u.press_cancel();
        },
        true);
}

TEST_F(SelfWrappingText, MoreLinesThanFixedRowsScrollAndEveryLineFitsBesideTheBar)
{
    struct Caso
    {
        const char* que;
        const WCHAR* texto;
        bool con_barra;
    };
    const Caso casos[] = {
        {"five lines in three rows", u"uno\ndos\ntres\ncuatro\ncinco", true},
        {"three lines in three rows", u"uno\ndos\ntres", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Panel_t* p = pndimtext_crea_con_num_filas_fijo(c.texto, vk_letra::normal, 20, 3);
        vktest::run_dialog(p, [&](vktest::User& u) {
            QApplication::processEvents();
            // The scrolling component must exist exactly when there are more lines than rows. The
            // assertion also guards the lookups below, which need it to be there.
            ASSERT_EQ(u.try_find("scroll_pndimtext") != nullptr, c.con_barra);
            if (!c.con_barra) {
                u.press_cancel();
                return;
            }
            auto* barra = u.widget("scroll_pndimtext")->findChild<QScrollBar*>();
            ASSERT_NE(barra, nullptr);
            EXPECT_TRUE(barra->isVisible());
            // Three rows show; the lines are no wider than the room the bar leaves.
            uint32_t alto_fila = 0;
            toolkit_getDimensionChar(vk_letra::normal, nullptr, &alto_fila);
            // Staying under four row heights leaves slack for borders around three rows but rules
            // out a fourth full one. With a row of 16 pixels the limit would be 64.
            EXPECT_LT(u.geometry("scroll_pndimtext").height(), static_cast<int>(4 * alto_fila));
            // The bar takes its width from the same component as the lines, so it is subtracted
            // before they are compared.
            const int sitio = u.geometry("scroll_pndimtext").width() - barra->width();
            for (uint32_t i = 0; i < comp_getNumHijos(u.find("lineas")); ++i)
                EXPECT_LE(static_cast<int>(ancho(comp_getTexto_u(comp_getHijo(u.find("lineas"), i)))), sitio);
            u.press_cancel();
        });
    }
    // A long paragraph broken with the bar's room taken off.
    Panel_t* largo = pndimtext_crea_con_num_filas_fijo(
        u"uno dos tres cuatro cinco seis siete ocho nueve diez once doce trece catorce quince dieciséis",
        vk_letra::normal, 20, 2);
    vktest::run_dialog(largo, [&](vktest::User& u) {
        QApplication::processEvents();
        auto* barra = u.widget("scroll_pndimtext")->findChild<QScrollBar*>();
        ASSERT_NE(barra, nullptr);
        const int sitio = u.geometry("scroll_pndimtext").width() - barra->width();
        // More than two lines must come out of the single paragraph; otherwise the two rows would
        // hold it and the width check would say nothing about the bar's room.
        EXPECT_GT(comp_getNumHijos(u.find("lineas")), 2u);
        for (uint32_t i = 0; i < comp_getNumHijos(u.find("lineas")); ++i)
            EXPECT_LE(static_cast<int>(ancho(comp_getTexto_u(comp_getHijo(u.find("lineas"), i)))), sitio);
        u.press_cancel();
    });
}

} // namespace
