// Titles, bold and information texts, lists, references and row texts, seen
// as a person sees them.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "composition/pnpanel_interno.h"
#include "host/driver_hooks.h"

#include "vormika/pndimtext.h"
#include "vormika/pnpanel.h"

#include "platform/glifora2.h"
#include "platform/qzarstr.h"
#include "platform/serixa.h"
#include "platform/velkit.h"

#include <QRect>
#include <QWidget>

#include <string>

namespace {

// Panels made of text are checked in two ways: through the component tree before they are shown,
// and through the geometry and pixels of a running dialog. Panels that are not shown are destroyed
// by the test.
class Texts : public vktest::Fixture
{
};

// The names form the path "titulo/datos/sttext", which tells this text from the title when both
// are called sttext.
Panel_t* datos()
{
    Panel_t* p = panel_crea("datos");
    panel_anade(p, sttext_crea_u(u"contenido de los datos", vk_justifica::izquierda));
    return p;
}

// comp_destruye wants the address of a pointer. Taking the argument by value lets a test pass an
// expression or a loop variable, but leaves the caller's own pointer unchanged, so it must not be
// used afterwards.
void destruye(Panel_t* p)
{
    Componente_t* c = panel_getComp(p);
    comp_destruye(&c);
}

void destruye(Componente_t* c)
{
    comp_destruye(&c);
}

// Height in pixels of a line in the normal letter, asked of the toolkit so that the checks on one
// or two lines hold with any font. The null skips the width.
uint32_t linea_px()
{
    uint32_t alto = 0;
    toolkit_getDimensionChar(vk_letra::normal, nullptr, &alto);
    return alto;
}

using PonTitulo = Panel_t** (*)(const WCHAR*, Panel_t**);

// A wide title function and what its result must look like: placed above or to the left, with the
// panel indented or not, in bold or not.
struct CasoTitulo
{
    const char* nombre;
    PonTitulo funcion;
    bool encima;
    bool indentado;
    bool negrita;
};

TEST_F(Texts, TitlesSitAboveOrLeftAndOnlyThePanelIsIndented)
{
    const CasoTitulo casos[] = {
        {"above", pnpanel_pon_titulo_a_panel_u, true, false, false},
        {"above indented", pnpanel_pon_titulo_a_panel_con_indentacion_u, true, true, false},
        {"borders", pnpanel_pon_titulo_a_panel_en_bordes_u, true, false, false},
        {"left", pnpanel_pon_titulo_a_izquierda_panel_u, false, false, false},
        {"bold above", pnpanel_pon_titulo_negrita_a_panel_u, true, false, true},
        {"bold indented", pnpanel_pon_titulo_negrita_a_panel_con_indentacion_u, true, true, true},
        {"bold borders", pnpanel_pon_titulo_negrita_a_panel_en_bordes_u, true, false, true},
        {"bold left", pnpanel_pon_titulo_negrita_a_izquierda_panel_u, false, false, true},
    };
    const int indentacion = pnpaleta_tamano(vk_tamano::indentacion);
    for (const CasoTitulo& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Panel_t* panel = datos();
        // The function puts the titled panel in the caller's variable and returns the address of
        // that variable, so from here on panel is the outer one.
        Panel_t** devuelto = caso.funcion(u"Título", &panel);
        EXPECT_EQ(devuelto, &panel);
        EXPECT_STREQ(comp_getNombre(panel_getComp(panel)), "titulo");
        // The title is the first child; the original panel now hangs beside it, inside "titulo".
        Componente_t* titulo = comp_getHijo(panel_getComp(panel), 0);
        EXPECT_EQ(sttext_getTipoLetra(sttext_getStText(titulo)), caso.negrita ? vk_letra::negrita : vk_letra::normal);
        vktest::run_dialog(panel, [&](vktest::User& u) {
            const QRect t = u.geometry("titulo/sttext");
            const QRect d = u.geometry("titulo/datos/sttext");
            if (caso.encima) {
                // QRect::bottom() is the last row inside the rectangle: a title of 16 rows from 0
                // ends at 15 and the panel may start at 16.
                EXPECT_GE(d.top(), t.bottom());
                // The difference must be exact in both cases, so a title that moved along with its
                // panel would give 0 and fail the indented ones.
                EXPECT_EQ(d.left() - t.left(), caso.indentado ? indentacion : 0);
            } else {
                EXPECT_GE(d.left(), t.right());
                EXPECT_EQ(t.center().y(), d.center().y()) << "the title is centred vertically";
            }
            u.press_cancel();
        });
    }
    // With no variable to replace there is nothing to wrap: the condition is reported and null
    // comes back.
    Panel_t** nulo = pnpanel_pon_titulo_a_panel("t", nullptr);
    EXPECT_EQ(nulo, nullptr);
    expect_internal_error("(panel_datos) != NULL");
}

TEST_F(Texts, HelpIsSetOnlyWhenGiven)
{
    Panel_t* con = datos();
    pnpanel_pon_titulo_negrita_con_ayuda_a_panel("Cargas", "Cargas permanentes", &con);
    Panel_t* sin = datos();
    pnpanel_pon_titulo_negrita_con_ayuda_a_panel_u(u"Cargas", nullptr, &sin);
    // The help belongs to the title, child 0, and not to the panel around it. It was given as
    // narrow text and is read back through the wide call.
    EXPECT_EQ(vktest::utf8(comp_getAyuda_u(comp_getHijo(panel_getComp(con), 0))), "Cargas permanentes");
    EXPECT_EQ(vktest::utf8(comp_getAyuda_u(comp_getHijo(panel_getComp(sin), 0))), "");
    destruye(con);
    destruye(sin);
}

TEST_F(Texts, BoldPanelsShadeAndTheAnsiTwinsConvert)
{
    Componente_t* creado = nullptr;
    Panel_t* sombreado = pnpanel_texto_negrita_sombreado_u(u"Acero", &creado);
    ASSERT_NE(creado, nullptr);
    // The out parameter gives the text itself, which hangs from the returned panel and is
    // destroyed with it.
    EXPECT_EQ(comp_getPadre(creado), panel_getComp(sombreado));
    EXPECT_STREQ(comp_getNombre(panel_getComp(sombreado)), "Titulo");

    // UTF-8 that is not ASCII must reach the text as the same characters.
    Panel_t* ancho = pnpanel_texto_negrita_sombreado_con_ancho_maximo("Ñandú y cigüeña", 40);
    Componente_t* texto = comp_getHijo(panel_getComp(ancho), 0);
    // In UTF-8 the "Ñ" is two bytes, C3 91, and must become the one character U+00D1. A conversion
    // byte by byte would give two.
    EXPECT_EQ(vktest::utf8(comp_getTexto_u(texto)), "Ñandú y cigüeña");
    // The limit is given in characters and kept in pixels; VK_NINGUNO would mean that it had been
    // lost.
    EXPECT_NE(sttext_getAnchoMaximoPixels(sttext_getStText(texto)), VK_NINGUNO);

    Panel_t* caja = pnpanel_crea_en_vertical_2("caja", sombreado, ancho, 0);
    vktest::run_dialog(caja, [&](vktest::User& u) {
        // A pixel near the corner is clear of the letters and so shows the shading.
        const QColor fondo = u.pixel("Titulo", 1, 1);
        EXPECT_EQ(fondo.rgb() & 0xFFFFFF, pnpaleta_color_rgbe_tema_fondo_grupanel(nullptr, 0, 0));
        u.press_cancel();
    });
}

TEST_F(Texts, AZeroMaximumWrapsABoldTextButNotAnInformationText)
{
    // With a limit of 0 the bold text breaks between its words, so "dos palabras" takes two lines.
    // The information text below reads 0 as no limit and stays on one.
    Panel_t* negrita = pnpanel_texto_negrita_con_ancho_maximo_u(u"dos palabras", 0);
    Panel_t* info = panel_crea("info");
    // The last argument asks for the gap above the text; the other information text passes FALSO
    // and must touch the top of its capsule.
    pnpanel_append_texto_informacion_a_panel_u(info, u"dos palabras", 0, CIERTO);
    Panel_t* sin_limite = panel_crea("sin_limite");
    pnpanel_append_texto_informacion_negrita_a_panel(sin_limite, "dos palabras", VK_NINGUNO, FALSO);
    vktest::run_dialog(pnpanel_crea_en_vertical_3("caja", negrita, info, sin_limite, 0), [&](vktest::User& u) {
        EXPECT_GE(u.geometry("Titulo/sttext").height(), static_cast<int>(2 * linea_px()));
        EXPECT_EQ(u.geometry("info/sttext").height(), static_cast<int>(linea_px()));
        EXPECT_EQ(u.geometry("info/capsula").top() + 4, u.geometry("info/sttext").top()) << "4 pixels above";
        EXPECT_EQ(u.geometry("sin_limite/capsula").top(), u.geometry("sin_limite/sttext").top());
        u.press_cancel();
    });
    // A null panel is reported and nothing is appended.
    pnpanel_append_texto_informacion_a_panel(nullptr, "x", 0, FALSO);
    expect_internal_error("(panel) != NULL");
}

TEST_F(Texts, AListOfOneIsCentredAndOfTwoStuckToTheTop)
{
    ArrCADENA_u uno = arr_CreaCADENA_u(0);
    arr_AppendCADENA_u(uno, u"uno");
    ArrCADENA dos = arr_CreaCADENA(0);
    arr_AppendCADENA(dos, "uno");
    arr_AppendCADENA(dos, "dos");
    // The list of one goes through the wide function and the list of two through the narrow one,
    // so a single loop covers both.
    for (Panel_t* lista : {pnpanel_lista_textos_u(uno), pnpanel_lista_textos(dos)}) {
        // The number of children tells which of the two lists this round has.
        const bool centrada = comp_getNumHijos(panel_getComp(lista)) == 1;
        Panel_t* marco = pnpanel_encapsula_panel_en_bordes(lista);
        // The frame is far taller than the texts. Without spare height, centred and stuck to the
        // top would look the same.
        panel_estableceDimensiones(marco, 200, 200);
        vktest::run_dialog(marco, [&](vktest::User& u) {
            const QRect caja = u.geometry("lista");
            const QRect primero = u.geometry("lista/sttext");
            if (centrada)
                EXPECT_NEAR(primero.center().y(), caja.center().y(), 1);
            else
                EXPECT_EQ(primero.top(), caja.top());
            u.press_cancel();
        });
    }
    arr_DestruyeCADENA_u(&uno);
    arr_DestruyeCADENA(&dos);
}

TEST_F(Texts, AReferenceEditWritesTheCallersAnsiTextOnAccept)
{
    // A heap copy, since the edit replaces the text through the address of this pointer and a
    // literal could not be released.
    char* nombre = cad_copia_cadena("viga");
    Componente_t* edit = nullptr;
    Panel_t* panel = pnpanel_referencia_con_edittext("Nombre", &nombre, 20, &edit);
    ASSERT_NE(edit, nullptr);
    const auto r = vktest::run_dialog(panel, [&](vktest::User& u) {
        EXPECT_EQ(u.text("Referencia_con_edittext/id_texto"), "viga");
        u.type("id_texto", "pilar");
        // Typing changes the widget alone; the caller's text waits for the accept.
        EXPECT_STREQ(nombre, "viga");
        u.press_ok();
    });
    EXPECT_TRUE(r.accepted);
    EXPECT_STREQ(nombre, "pilar");
    // Releases whatever text the variable holds now, which after the accept is "pilar".
    qzarstr_destruye(&nombre);
}

TEST_F(Texts, RowTextsByParagraphWidthAndAspect)
{
    // The line break separates paragraphs, and each of the two becomes a text of its own under
    // "textos".
    Componente_t* dos = vk::pnpanel::pnpanel_crea_texto_parrafos(u"primera\nsegunda", FALSO, 0, 0, 0, 65535);
    EXPECT_STREQ(comp_getNombre(dos), "textos");
    ASSERT_EQ(comp_getNumHijos(dos), 2u);
    EXPECT_EQ(vktest::utf8(comp_getTexto_u(comp_getHijo(dos, 1))), "segunda");

    // The limit is 10 characters. "corto" has 5 and is left without a maximum; the other has 23
    // and gets one, so that it wraps.
    Componente_t* corto = vk::pnpanel::pnpanel_crea_texto_parrafos(u"corto", FALSO, 0, 0, 0, 10);
    Componente_t* largo = vk::pnpanel::pnpanel_crea_texto_parrafos(u"un texto bastante largo", FALSO, 0, 0, 0, 10);
    EXPECT_EQ(sttext_getAnchoMaximoPixels(sttext_getStText(corto)), VK_NINGUNO);
    EXPECT_NE(sttext_getAnchoMaximoPixels(sttext_getStText(largo)), VK_NINGUNO);

    // Width 65535 is no fixed width, like 0; 30 characters is wider than "x".
    const auto ancho = [](uint16_t caracteres) {
        Componente_t* c = vk::pnpanel::pnpanel_crea_texto_con_aspecto(u"x", caracteres, FALSO, 0, 0);
        // The component is not in any window, so its size hint stands for the width it would ask
        // for. It is read before the component is destroyed.
        const int w = vk_host_widget(c)->sizeHint().width();
        comp_destruye(&c);
        return w;
    };
    EXPECT_EQ(ancho(65535), ancho(0));
    EXPECT_GT(ancho(30), ancho(0));

    // Aspect, bold flag and expected letter. Bold changes aspects 2 and 3, while 5 stays a note
    // even with the flag set.
    const uint32_t letras[][3] = {{0, 0, vk_letra::normal},
                                  {2, 1, vk_letra::negrita},
                                  {3, 0, vk_letra::encabezado},
                                  {3, 1, vk_letra::encabezado_negrita},
                                  {5, 1, vk_letra::nota}};
    for (const auto& [aspecto, negrita, letra] : letras) {
        Componente_t* c =
            vk::pnpanel::pnpanel_crea_texto_con_aspecto(u"t", 0, static_cast<qzbool>(negrita), 0, aspecto);
        EXPECT_EQ(sttext_getTipoLetra(sttext_getStText(c)), letra) << "aspect " << aspecto;
        destruye(c);
    }
    // Aspect 5 is accepted above and 6 fails the condition, so 6 is the first value out of range.
    // The text falls back to the normal letter although bold was asked for.
    Componente_t* malo = vk::pnpanel::pnpanel_crea_texto_con_aspecto(u"t", 0, CIERTO, 0, 6);
    expect_internal_error("aspecto < letras_aspecto.size()");
    ASSERT_NE(malo, nullptr) << "the text is still returned";
    EXPECT_EQ(sttext_getTipoLetra(sttext_getStText(malo)), vk_letra::normal);
    for (Componente_t* c : {dos, corto, largo, malo})
        destruye(c);
}

} // namespace
