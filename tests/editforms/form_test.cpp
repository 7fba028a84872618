// Forms of edit rows, built through the exported interface and used as a
// person would: the caller's variables change on OK only, bad input keeps
// the dialog open, and the rows line up in their tables.
#include "host/driver_hooks.h"
#include "host/toolkit/imagen_qt.h"
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "composition/pnpanel_checks.h"
#include "editforms/formulario_interno.h"
#include "support/handler.h"

#include "vormika/pnpanel.h"

#include "platform/fundal.h"
#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <functional>
#include <vector>

using namespace vk::edit;

namespace {

using vktest::run_dialog;
using vktest::User;

class EditForm : public vktest::Fixture
{
};

// The road of one request: descriptions, a form, a title around it, a data
// box tied to it, an OK/Cancel dialog; on OK every variable is written, on
// Cancel none, and refused input writes none either.
TEST_F(EditForm, RoadOfOneRequest)
{
    constexpr uint32_t norte = 0, sur = 1;
    for (const bool aceptar : {true, false}) {
        SCOPED_TRACE(aceptar ? "OK" : "Cancel");
        uint32_t plantas = 3, viviendas = 12, orientacion = norte;
        i_edit_t* e1 = pnpanel_ed_ulong_u("plantas", u"Plantas", &plantas, 1, 40, nullptr);
        i_edit_t* e2 = pnpanel_ed_ulong_u("viviendas", u"Viviendas", &viviendas, 1, 500, nullptr);
        // The check needs a boolean while the caller holds an enumeration. The box stands between
        // them, with sur for ticked and norte for unticked.
        pnpanel_datos_panel_qzbool_de_2Enum_t* caja =
            pnpanel_nousar_crea_datos_panel_qzbool_de_2Enum(&orientacion, sur, norte);
        i_edit_t* e3 = pnpanel_ed_check_u("sur", u"Fachada principal al sur", &caja->valor, nullptr);
        Panel_t* panel = pnpanel_crea_en_vertical_edits_3("edificio", e1, e2, e3);
        // The panel is passed by its address because the title goes around it; the lines below
        // must use the variable as it is after this call.
        pnpanel_pon_titulo_a_panel_u(u"Edificio", &panel);
        // Ties the box to the form's component, so that accepting turns the boolean into the
        // enumeration; the box is destroyed with it and not by the test.
        pnpanel_comp_acepta_y_destruye_datos_panel_qzbool_de_2Enum(panel_getComp(panel), caja);

        vktest::expect_dialog([&](User& u) {
            // Three kinds of refusal: text that is no number, a number above the limit of 40, and
            // nothing at all. Each message is announced before the press that causes it, and the
            // dialog remains open for the next.
            for (const char* malo : {"tres", "41", ""}) {
                u.type("plantas", malo);
                u.expect_message("Plantas");
                u.press_ok();
                EXPECT_EQ(plantas, 3u);
                EXPECT_EQ(viviendas, 12u);
            }
            u.type("plantas", "5");
            u.type("viviendas", "20");
            // Orientation starts as norte, so the check is unticked and one click selects sur.
            u.click("sur");
            aceptar ? u.press_ok() : u.press_cancel();
        });
        const uint32_t r = dlgokcan_lanza_u("edificio", nullptr, u"Edificio", panel, FALSO, 0);
        vktest::check_no_pending_dialogs("road");
        // The launcher returns 1 for OK, compared here with the button that the script pressed.
        EXPECT_EQ(r == 1, aceptar);
        EXPECT_EQ(plantas, aceptar ? 5u : 3u);
        EXPECT_EQ(viviendas, aceptar ? 20u : 12u);
        EXPECT_EQ(orientacion, aceptar ? sur : norte);
    }
}

TEST_F(EditForm, BadInputKeepsTheDialogOpenAndWritesNothing)
{
    // The text belongs to the test and is freed at its end. The row is given the address of the
    // pointer.
    WCHAR* obra = widestr_nousar_copia(u"Nave", "test", __LINE__);
    uint32_t plantas = 2;
    double luz = 12.5;
    i_edit_t* texto = pnpanel_ed_texto_u("obra", u"Nombre de la obra", &obra, 20, nullptr);
    pnpanel_ed_set_ed_texto_no_puede_quedar_vacio(texto);
    Panel_t* forma = pnpanel_crea_en_vertical_edits_3(
        "forma", texto, pnpanel_ed_ulong_u("plantas", u"Plantas", &plantas, 1, 9, nullptr),
        pnpanel_ed_double_u("luz", u"Luz", &luz, 1, 60, vk_unidad::metros, 0.01, nullptr));
    // A bad text for one field, and a piece of the message that must name that field by its title.
    struct Malo
    {
        const char* campo;
        const char* texto;
        const char* mensaje;
    };
    const Malo malos[] = {{"obra", "", "'Nombre de la obra'"},
                          {"plantas", "dos", "Plantas"},
                          {"plantas", "10", "Plantas"},
                          {"luz", "12,5,0", "Luz"},
                          {"luz", "0.5", "Luz"}};
    const auto r = run_dialog(forma, [&](User& u) {
        for (const Malo& m : malos) {
            SCOPED_TRACE(std::string(m.campo) + " = '" + m.texto + "'");
            // Kept so that the field can be mended before the next case; otherwise the same field
            // would go on being refused.
            const std::string antes = u.text(m.campo);
            u.type(m.campo, m.texto);
            // A different field is given a good new value each time, so that a form which wrote
            // its valid rows before refusing the bad one would be caught.
            u.type(std::string(m.campo) == "plantas" ? "luz" : "plantas",
                   std::string(m.campo) == "plantas" ? "7" : "8");
            u.expect_message(m.mensaje);
            u.press_ok();
            EXPECT_EQ(vktest::utf8(obra), "Nave");
            EXPECT_EQ(plantas, 2u);
            EXPECT_EQ(luz, 12.5);
            u.type(m.campo, antes);
        }
        u.press_ok();
    });
    EXPECT_TRUE(r.accepted);
    // The cases on obra and luz typed 8 into plantas, and the cases on plantas put back the 8 they
    // found.
    EXPECT_EQ(plantas, 8u);
    widestr_nousar_destruye(&obra, "test", __LINE__);
}

// The flat list the form lays out: multi-rows spliced in, empty slots,
// panel rows without panel and redundant lines and separations left out.
TEST_F(EditForm, FlatListPrunesLinesAndSeparations)
{
    uint32_t v = 0;
    // Builds a new description per call, as each list needs rows of its own to free.
    auto fila = [&] { return pnpanel_ed_ulong_u("n", u"N", &v, 0, 9, nullptr); };
    const auto linea = pnpanel_ed_linea_horizontal;
    const auto separacion = pnpanel_ed_separacion_simple;
    // Short names for the row types, so that an expected list reads like the form: {N, L, N} is a
    // row, a line and a row.
    constexpr uint32_t N = i_EDIT_ULONG, L = i_EDIT_LINEA_HORIZONTAL, S = i_EDIT_SEPARACION_SIMPLE,
                       D = i_EDIT_SEPARACION_DOBLE, A = i_SET_TIPO_ALINEACION_EDITS;
    // The rows are made by a function and not stored, so each case creates them when it runs and
    // they are freed once.
    struct Caso
    {
        const char* que;
        std::function<std::vector<i_edit_t*>()> filas;
        std::vector<uint32_t> quedan;
    };
    const Caso casos[] = {
        {"a separation first is kept",
         [&] {
             return std::vector{separacion(), fila()};
         },
         {S, N}},
        {"one after only empty slots is not",
         [&] {
             // The separation is the first row that counts but not the first slot given, and that
             // is enough to drop it, unlike in the case above.
             return std::vector<i_edit_t*>{nullptr, separacion(), fila()};
         },
         {N}},
        {"a line after a line",
         [&] {
             return std::vector{fila(), linea(), linea(), fila()};
         },
         {N, L, N}},
        {"a setting between lines keeps both",
         [&] {
             // The alignment setting stands between the two lines, so they are not neighbours and
             // neither is redundant.
             return std::vector{fila(), linea(), pnpanel_ed_ali_izquierda(), linea(), fila()};
         },
         {N, L, A, L, N}},
        {"a separation after a separation of the other kind",
         [&] {
             // Of two separations in a row the first stays, whatever the kind of the second.
             return std::vector{fila(), separacion(), pnpanel_ed_separacion_doble(), fila()};
         },
         {N, S, N}},
        {"a trailing separation",
         [&] {
             return std::vector{fila(), pnpanel_ed_separacion_doble()};
         },
         {N}},
        {"a line given last is kept",
         [&] {
             return std::vector{fila(), linea()};
         },
         {N, L}},
        {"a line before empty slots is not",
         [&] {
             // Nothing remains after the line, yet it was not the last slot given, so it is
             // dropped, in contrast to the case above.
             return std::vector<i_edit_t*>{fila(), linea(), nullptr, pnpanel_ed_panel(nullptr)};
         },
         {N}},
        {"multi-rows are spliced in",
         [&] {
             // The nested rows open out in order into row, empty slot, line, row. The empty slot
             // goes, as does the tooltip row without text, which leaves N, L, N.
             return std::vector{pnpanel_ed_multiedit_3(fila(), nullptr, pnpanel_ed_multiedit_2(linea(), fila())),
                                pnpanel_ed_panel_tooltip_u(nullptr, 40)};
         },
         {N, L, N}},
        {"a double separation stands",
         [&] {
             return std::vector{pnpanel_ed_separacion_doble(), fila()};
         },
         {D, N}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        ArrPuntero edits = arr_CreaPunteroConTipo(0, i_tag_edit);
        for (i_edit_t* e : c.filas())
            arr_AppendPunteroConTipo(edits, e, i_tag_edit);
        ArrPuntero plana = pnpanel_expande_edits(edits, nullptr);
        std::vector<uint32_t> tipos;
        for (uint32_t i = 0; i < arr_NumElemsPuntero(plana); ++i)
            tipos.push_back(static_cast<i_edit_t*>(arr_GetPunteroConTipo(plana, i, i_tag_edit))->tipo);
        EXPECT_EQ(tipos, c.quedan);
        // The flat list holds the same row pointers as edits, so only the list is freed here; the
        // rows are freed once, through edits, on the next line.
        arr_DestruyeEstructurasConTipo(&plana, nullptr);
        arr_DestruyeEstructurasConTipo(&edits, &destruye_edit_erased);
    }
}

TEST_F(EditForm, MultiRowLevelsAddToTheirRows)
{
    uint32_t v = 0;
    i_edit_t* propio = pnpanel_ed_ulong_u("a", u"A", &v, 0, 9, nullptr);
    i_edit_t* automatico = pnpanel_ed_ulong_u("b", u"B", &v, 0, 9, nullptr);
    pnpanel_ed_set_nivel_indentacion(propio, 2);
    // VK_NINGUNO stands for no level of its own, so nothing is added to it as a number.
    pnpanel_ed_set_nivel_indentacion(automatico, VK_NINGUNO);
    i_edit_t* multi = pnpanel_ed_multiedit_2(propio, automatico);
    pnpanel_ed_set_nivel_indentacion(multi, 1);
    // The levels are combined by the time the form exists: 2 + 1 gives 3 for the first row, and
    // the second takes the 1 of the multi-row.
    Panel_t* forma = pnpanel_panel_edit(multi);
    EXPECT_EQ(propio->nivel_indentacion, 3u);
    EXPECT_EQ(automatico->nivel_indentacion, 1u);
    Componente_t* comp = panel_getComp(forma);
    // The form is not shown in a dialog here, so the test destroys it, after reading the
    // descriptions.
    comp_destruye(&comp);
}

// Numeric edits of one table show the width of the widest; a table of its
// own keeps its own width.
TEST_F(EditForm, NumericEditsOfATableShareTheWidestWidth)
{
    uint32_t grande = 1, pequeno = 1;
    double d = 1;
    // The limit of 4000000000 makes the first edit the widest, and doble has to follow it. The
    // line in the middle ends that table, so pequeno is sized for its own limit of 9.
    Panel_t* forma = pnpanel_crea_en_vertical_edits_4(
        "forma", pnpanel_ed_ulong_u("grande", u"Grande", &grande, 0, 4000000000u, nullptr),
        pnpanel_ed_double_u("doble", u"Doble", &d, 0, 10, VK_SIN_UNIDAD, 0.01, nullptr),
        pnpanel_ed_linea_horizontal_simple_con_margen_rompe_tabla(),
        pnpanel_ed_ulong_u("pequeno", u"Pequeño", &pequeno, 0, 9, nullptr));
    run_dialog(forma, [&](User& u) {
        EXPECT_EQ(u.geometry("grande").width(), u.geometry("doble").width());
        EXPECT_LT(u.geometry("pequeno").width(), u.geometry("grande").width());
        u.press_cancel();
    });
}

// Rows that ask for their depth under the checks governing them are indented
// one level per check, the form's own level added once.
TEST_F(EditForm, AutomaticIndentationFollowsTheChainOfChecks)
{
    qzbool a = CIERTO, b = CIERTO, c = CIERTO, suelta = CIERTO;
    i_edit_t* ca = pnpanel_ed_check_u("a", u"Calefacción", &a, nullptr);
    i_edit_t* cb = pnpanel_ed_check_u("b", u"Por suelo radiante", &b, nullptr);
    i_edit_t* cc = pnpanel_ed_check_u("c", u"Con colectores por planta", &c, nullptr);
    i_edit_t* cs = pnpanel_ed_check_u("s", u"Sin gobierno", &suelta, nullptr);
    // These three ask for automatic depth; the check ca is left out, as it is the head of the
    // chain.
    for (i_edit_t* e : {cb, cc, cs})
        pnpanel_ed_set_nivel_indentacion(e, VK_NINGUNO);
    // Each call puts the second row under the first, so b depends on a, and c on b and through it
    // on a.
    pnpanel_ed_asocia_edit_a_check(ca, cb);
    pnpanel_ed_asocia_edit_a_check(cb, cc);
    run_dialog(pnpanel_crea_en_vertical_edits_5("forma", pnpanel_ed_set_nivel_indentacion_edits(1), ca, cb, cc, cs),
               [&](User& u) {
                   const int paso = pnpaleta_tamano(vk_tamano::indentacion);
                   const int x = u.geometry("a").x();
                   // With x as the position of a, b has one check above it and c has two, giving
                   // one and two steps. The check s asks for automatic depth but has nothing above
                   // it, so it stays at x.
                   EXPECT_EQ(u.geometry("b").x(), x + paso);
                   EXPECT_EQ(u.geometry("c").x(), x + 2 * paso);
                   EXPECT_EQ(u.geometry("s").x(), x);
                   // The level set for the whole form moves even the head of the chain by a step.
                   EXPECT_GE(x, paso);
                   u.press_cancel();
               });
}

// Where the additional button goes: its own column in right-aligned forms,
// inside the value box after the units in left-aligned ones, and inside it
// for the rest of a form once a two-column row centred it.
TEST_F(EditForm, AdditionalButtonByValueLayout)
{
    // The first row of each form decides the layout, so each case supplies it through antes and
    // the numeric row stays the same.
    struct Caso
    {
        const char* que;
        i_edit_t* (*antes)();
        bool en_la_caja;
    };
    const Caso casos[] = {
        {"right-aligned", [] { return pnpanel_ed_separacion_simple(); }, false},
        {"left-aligned", [] { return pnpanel_ed_ali_izquierda(); }, true},
        {"after two columns", [] { return pnpanel_ed_titulos_2columnas_u(u"Mínimo", u"Máximo"); }, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        double luz = 5;
        i_edit_t* fila = pnpanel_ed_double_u("luz", u"Luz", &luz, 0, 60, vk_unidad::metros, 0.01, nullptr);
        pnpanel_ed_set_boton_adicional_edit_u(fila, nullptr, u"Medir", u"Mide la luz", nullptr, nullptr);
        run_dialog(pnpanel_crea_en_vertical_edits_2("forma", c.antes(), fila), [&](User& u) {
            // The button exists in all three forms; what changes is whether it is found inside the
            // box named p_y_bot.
            EXPECT_EQ(u.try_find("p_y_bot/bot_adi") != nullptr, c.en_la_caja);
            const QRect boton = u.geometry("bot_adi");
            const QRect edit = u.geometry("luz");
            // Wherever it is placed, the button has to lie right of the edit without covering it.
            EXPECT_GT(boton.left(), edit.right());
            EXPECT_FALSE(boton.intersects(edit));
            u.press_cancel();
        });
    }
}

TEST_F(EditForm, LooseCheckGetsATableOfItsOwn)
{
    uint32_t v = 1;
    qzbool s = FALSO;
    run_dialog(pnpanel_crea_en_vertical_edits_2("forma", pnpanel_ed_ulong_u("n", u"Número", &v, 0, 9, nullptr),
                                                pnpanel_ed_check_suelto_u("suelto", u"Sin agrupar", &s, nullptr)),
               [&](User& u) {
                   // The name of the table in the path proves that the check has left the numeric
                   // row's table.
                   EXPECT_NE(u.try_find("tabla_desagrup/suelto"), nullptr);
                   u.click("suelto");
                   u.press_ok();
               });
    EXPECT_EQ(s, CIERTO);
}

// Shared by the tests that press a button: the handler counts its calls here and answers with
// respuesta_boton. Both outlive a test, so each one sets them before relying on them.
int lanzamientos = 0;
qzbool respuesta_boton = CIERTO;
qzbool boton_lanzado(Dialogo_t*)
{
    ++lanzamientos;
    return respuesta_boton;
}

// Ticking a check runs its additional button; a button that refuses
// unticks it; unticking runs nothing.
TEST_F(EditForm, TickingTheCheckRunsItsAdditionalButton)
{
    qzbool marcado = FALSO;
    i_edit_t* check = pnpanel_ed_check_u("c", u"Importar cargas", &marcado, nullptr);
    pnpanel_ed_set_boton_adicional_edit_u(check, nullptr, u"Elegir", nullptr, vk::callback<boton_lanzado>(nullptr),
                                          nullptr);
    pnpanel_ed_set_lanzar_boton_adicional_al_pulsar_check(check);
    lanzamientos = 0;
    run_dialog(pnpanel_panel_edit(check), [&](User& u) {
        // The first click is refused and unticks the check at a count of 1. The second is accepted
        // at 2, the third only unticks and leaves 2, and the button pressed by itself makes it 3.
        respuesta_boton = FALSO;
        u.click("c");
        EXPECT_EQ(lanzamientos, 1);
        EXPECT_FALSE(u.checked("c"));
        // Changed while the dialog is open; the handler reads it at each call.
        respuesta_boton = CIERTO;
        u.click("c");
        EXPECT_EQ(lanzamientos, 2);
        EXPECT_TRUE(u.checked("c"));
        u.click("c");
        EXPECT_EQ(lanzamientos, 2);
        u.click("bot_adi");
        EXPECT_EQ(lanzamientos, 3);
        u.press_cancel();
    });
}

// An additional button is pressed with the mouse and leaves the focus where it
// was; Tab passes it by. A button row's button is a Tab stop.
TEST_F(EditForm, TheAdditionalButtonTakesNoFocus)
{
    uint32_t a = 1, b = 2;
    // Three rows in the order a, button row, b, so that Tab from a must skip the button beside it
    // and reach the one in the middle row.
    i_edit_t* fila_a = pnpanel_ed_ulong_u("a", u"Plantas", &a, 0, 9, nullptr);
    pnpanel_ed_set_boton_adicional_edit_u(fila_a, nullptr, u"Medir", nullptr, vk::callback<boton_lanzado>(nullptr),
                                          nullptr);
    i_edit_t* fila_boton = pnpanel_ed_sttext_y_boton_u("pulsar", u"Cargas", nullptr, u"Editar", nullptr,
                                                       vk::callback<boton_lanzado>(nullptr), nullptr);
    i_edit_t* fila_b = pnpanel_ed_ulong_u("b", u"Sótanos", &b, 0, 9, nullptr);
    lanzamientos = 0;
    respuesta_boton = CIERTO;
    run_dialog(pnpanel_crea_en_vertical_edits_3("form", fila_a, fila_boton, fila_b), [&](User& u) {
        QWidget* ventana = vk_host_ventana(u.dialog());
        comp_setFoco(u.find("a"));
        // The window's own focusWidget is asked, which answers even when the window is not the
        // active one on the desktop. The assertion also keeps the key clicks below from using a
        // null widget.
        ASSERT_EQ(ventana->focusWidget(), u.widget("a"));
        u.click("bot_adi");
        EXPECT_EQ(lanzamientos, 1);
        EXPECT_EQ(ventana->focusWidget(), u.widget("a")) << "the press left the focus alone";
        QTest::keyClick(ventana->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(ventana->focusWidget(), u.widget("pulsar"));
        QTest::keyClick(ventana->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(ventana->focusWidget(), u.widget("b"));
        u.press_cancel();
    });
    // The free-standing one is made alike.
    Panel_t* suelto =
        pnpanel_panel_boton_adicional_ed(nullptr, u"Medir", nullptr, vk::callback<boton_lanzado>(nullptr), nullptr);
    run_dialog(suelto, [&](User& u) {
        // No other widget is at hand to hold the focus here, so the policy is examined instead of
        // a press.
        EXPECT_EQ(u.widget("bot_adi")->focusPolicy(), Qt::NoFocus);
        u.press_cancel();
    });
}

// Titles made from text, and help buttons, stay enabled in a disabled row.
TEST_F(EditForm, TitlesAndHelpStayEnabledInADisabledRow)
{
    uint32_t v = 1;
    i_edit_t* fila = pnpanel_ed_ulong_u("n", u"Plantas", &v, 0, 9, nullptr);
    pnpanel_ed_set_boton_ayuda_texto_edit_u(fila, u"Plantas sobre rasante");
    i_edit_t* titulos = pnpanel_ed_titulos_2columnas_u(u"Mínimo", u"Máximo");
    run_dialog(pnpanel_crea_en_vertical_edits_2("forma", fila, titulos), [&](User& u) {
        for (i_edit_t* e : {fila, titulos})
            pnpanel_aplica_tipo_visibilidad_edit(e, pnpanel_visibilidad::activo_si_marcado, CIERTO, FALSO, nullptr);
        EXPECT_FALSE(u.enabled("n"));
        EXPECT_TRUE(u.enabled("ayuda"));
        for (QWidget* w : u.widget("forma")->findChildren<QWidget*>("sttext"))
            EXPECT_TRUE(w->isEnabled());
        u.press_cancel();
    });
}

TEST_F(EditForm, AHelpIconOfTheCallersIsDrawnAtTheButtonsSixteenPixels)
{
    // 32 pixels: a blue frame a quarter wide round a white middle.
    QImage grande(32, 32, QImage::Format_ARGB32);
    // The loops below whiten the pixels 8 to 23 in both directions, which leaves 8 of blue on each
    // side.
    grande.fill(QColor(0x0000FF));
    for (int y = 8; y < 24; ++y)
        for (int x = 8; x < 24; ++x)
            grande.setPixelColor(x, y, Qt::white);
    uint32_t v = 1;
    i_edit_t* fila = pnpanel_ed_ulong_u("n", u"Plantas", &v, 0, 9, nullptr);
    pnpanel_ed_set_boton_ayuda_texto_edit_u(fila, u"Plantas sobre rasante");
    pnpanel_ed_set_icono_boton_ayuda(fila, vk_imagen_desde_qimage(grande));
    uint32_t w = 2;
    i_edit_t* otra = pnpanel_ed_ulong_u("m", u"Sótanos", &w, 0, 9, nullptr);
    run_dialog(pnpanel_crea_en_vertical_edits_2("forma", fila, otra), [&](User& u) {
        EXPECT_EQ(u.geometry("ayuda").size(), QSize(16, 16));
        // The whole picture, shrunk: its frame at the corners, white inside.
        EXPECT_EQ(u.pixel("ayuda", 0, 0), QColor(0x0000FF));
        // This corner tells shrinking from cropping: in the first 16 by 16 pixels of the original,
        // the point (15, 15) is already white.
        EXPECT_EQ(u.pixel("ayuda", 15, 15), QColor(0x0000FF));
        // Halved, the white middle covers the pixels 4 to 11, so this point lies well within it.
        EXPECT_EQ(u.pixel("ayuda", 8, 8), QColor(Qt::white));
        u.press_cancel();
    });
}

// The colour behind a component, taken from its parent, the cell. The point is 4 pixels from the
// right edge at half height, away from the content at the left, and the mask drops the alpha so
// that it compares with the palette's colours.
QRgb fondo_de_celda(User& u, const std::string& path)
{
    QWidget* celda = u.widget(path)->parentWidget();
    return celda->grab().toImage().pixel(celda->width() - 4, celda->height() / 2) & 0xFFFFFF;
}

TEST_F(EditForm, TableLookShadesTheFirstColumnApart)
{
    qzbool c = FALSO;
    uint32_t v = 1;
    run_dialog(pnpanel_crea_en_vertical_edits_3("forma", pnpanel_ed_ali_izquierda_tabla(),
                                                pnpanel_ed_check_u("c", u"Con forjado", &c, nullptr),
                                                pnpanel_ed_ulong_u("n", u"Plantas", &v, 0, 9, nullptr)),
               [&](User& u) {
                   // Both samples come from one row, or neighbouring rows, of the same table, so a
                   // difference can only be that of the column.
                   EXPECT_EQ(fondo_de_celda(u, "ico_txt"),
                             pnpaleta_color_rgbe_tema_fondo(vk_fondo_tema::tabla_primera_columna));
                   EXPECT_EQ(fondo_de_celda(u, "ed_y_uni"), pnpaleta_color_rgbe_tema_fondo(vk_fondo_tema::tabla));
                   u.press_cancel();
               });
}

// A status icon that joins the unit text's box follows the check by the
// row's type, while the check itself stays; a text row's icon joins its
// units too, so that one cell holds one component.
TEST_F(EditForm, StatusIconJoinsTheUnitsAndFollowsTheCheck)
{
    qzbool con = CIERTO;
    uint32_t v = 1;
    WCHAR* t = nullptr;
    // The row's own type keeps the check visible in both states; what is hidden below are the
    // parts around it.
    i_edit_t* check = pnpanel_ed_check_y_ulong_con_texto_unidades_u(
        "cv", u"Limitar", &con, pnpanel_visibilidad::siempre_visible, nullptr, &v, 0, 9, u"plantas", nullptr);
    pnpanel_ed_set_con_icono_estado(check);
    Panel_t* adicional = panel_crea("adicional");
    panel_anade(adicional, sttext_crea_u(u"por planta", vk_justifica::izquierda));
    pnpanel_ed_set_panel_adicional_edit(check, adicional);
    // The additional panel gets a type of its own, so it disappears when the check is unticked.
    pnpanel_ed_set_tipo_visiblidad_check_panel_adicional(check, pnpanel_visibilidad::visible_si_marcado);
    i_edit_t* texto = pnpanel_ed_texto_con_texto_unidades_u("t", u"Referencia", &t, 10, u"código", nullptr);
    pnpanel_ed_set_con_icono_estado(texto);
    run_dialog(pnpanel_crea_en_vertical_edits_2("forma", check, texto), [&](User& u) {
        const auto estados = u.widget("forma")->findChildren<QWidget*>("est");
        // Has to be fatal, since estados[0] is used below; there is one icon for each of the two
        // rows.
        ASSERT_EQ(estados.size(), 2);
        for (QWidget* est : estados)
            EXPECT_STREQ(comp_getNombre(comp_getPadre(vk_host_comp_de_widget(est))), "encap");
        // The check starts ticked, so this click unticks it: icon and additional panel go while
        // the check remains. The second click brings both back.
        u.click("cv");
        EXPECT_TRUE(u.visible("cv"));
        EXPECT_FALSE(estados[0]->isVisible());
        EXPECT_FALSE(u.visible("adicional"));
        u.click("cv");
        EXPECT_TRUE(u.visible("cv"));
        EXPECT_TRUE(estados[0]->isVisible());
        EXPECT_TRUE(u.visible("adicional"));
        u.press_cancel();
    });
    widestr_nousar_destruye(&t, "test", __LINE__);
}

// With the title above its edit, a subtitle keeps a column of its own.
TEST_F(EditForm, SubtitleDoesNotOverlapATitleAboveItsEdit)
{
    uint32_t v = 1;
    i_edit_t* fila = pnpanel_ed_ulong_u("n", u"Número de plantas", &v, 0, 9, nullptr);
    pnpanel_ed_set_subtitulo_u(fila, u"sobre rasante", FALSO);
    run_dialog(pnpanel_crea_en_vertical_edits_2("forma", pnpanel_ed_set_tipo_alineacion_edits(6), fila), [&](User& u) {
        // The title and its subtitle share the space above the edit, so they are compared as
        // rectangles, and the edit must begin below the subtitle.
        EXPECT_FALSE(u.geometry("ico_txt").intersects(u.geometry("subt")));
        EXPECT_GT(u.geometry("n").top(), u.geometry("subt").bottom());
        u.press_cancel();
    });
}

// A row of two panels that follow a check places its additional button in
// left-aligned forms too.
TEST_F(EditForm, CheckWithTwoPanelsShowsItsAdditionalButtonWhenLeftAligned)
{
    qzbool c = CIERTO;
    Panel_t* si = panel_crea("si");
    panel_anade(si, sttext_crea_u(u"Con cubierta", vk_justifica::izquierda));
    Panel_t* no = panel_crea("no");
    panel_anade(no, sttext_crea_u(u"Sin cubierta", vk_justifica::izquierda));
    // The first panel belongs to the ticked state and the second to the unticked one, so a single
    // click swaps which of them is seen.
    i_edit_t* fila = pnpanel_ed_check_y_panel_activado_desactivado_u("c", u"Cubierta", &c, nullptr, si, no, 0, 0);
    // The button is given no handler, as only its presence is examined.
    pnpanel_ed_set_boton_adicional_edit_u(fila, nullptr, u"Detalles", nullptr, nullptr, nullptr);
    run_dialog(pnpanel_crea_en_vertical_edits_2("forma", pnpanel_ed_ali_izquierda(), fila), [&](User& u) {
        // With the check ticked at the start, the button and the panel si are visible together.
        EXPECT_TRUE(u.visible("bot_adi"));
        EXPECT_TRUE(u.visible("si"));
        EXPECT_FALSE(u.visible("no"));
        u.click("c");
        EXPECT_FALSE(u.visible("si"));
        EXPECT_TRUE(u.visible("no"));
        u.press_cancel();
    });
}

// A tooltip row shows its text on the tooltip look, across the form's
// width under the rows above it.
TEST_F(EditForm, TooltipRowIsATooltipPanel)
{
    uint32_t v = 1;
    Panel_t* form =
        pnpanel_crea_en_vertical_edits_2("form", pnpanel_ed_ulong_u("n", u"Número de plantas", &v, 0, 9, nullptr),
                                         pnpanel_ed_panel_tooltip_u(u"Sin contar el sótano", 40));
    run_dialog(form, [&](User& u) {
        EXPECT_EQ(u.text("ayu/tooltip/sttext"), "Sin contar el sótano");
        const uint32_t fondo = pnpaleta_color_rgbe_tema_fondo(vk_fondo_tema::tooltip_activo);
        // The point is close to the corner, away from the text, so it gives the background; the
        // alpha is masked off before comparing.
        EXPECT_EQ(u.pixel("ayu", 2, 2).rgb() & 0xFFFFFF, fondo);
        EXPECT_GT(u.geometry("ayu").top(), u.geometry("n").bottom());
        u.press_cancel();
    });
}

// A description belongs to one form: a second form reports it, stays empty
// and frees only what it was handed besides.
TEST_F(EditForm, DescriptionLaidOutTwiceIsReported)
{
    uint32_t v = 1, w = 2;
    i_edit_t* fila = pnpanel_ed_ulong_u("n", u"N", &v, 0, 9, nullptr);
    Panel_t* primera = pnpanel_panel_edit(fila);
    // The row fila already belongs to primera. The row m is new and passes to the second form,
    // which has to free it although it lays out nothing.
    Panel_t* segunda = pnpanel_crea_en_vertical_edits_2("otra", pnpanel_ed_ulong_u("m", u"M", &w, 0, 9, nullptr), fila);
    expect_internal_error("edit->edcomponentes1 == NULL");
    EXPECT_EQ(comp_getNumHijos(panel_getComp(segunda)), 0u);
    // The refused attempt must not change the owner of the row, or destroying the first form would
    // go wrong.
    EXPECT_EQ(fila->panel_edits, primera);
    // Neither form went through a dialog, so both are destroyed here. The empty one goes first,
    // and fila remains with primera until its turn.
    for (Panel_t* p : {segunda, primera}) {
        Componente_t* comp = panel_getComp(p);
        comp_destruye(&comp);
    }
}

} // namespace
