// The value rows, each through its own export: the form shows the row's
// title and units, and what the person types reaches each of the row's
// variables on OK. Read-only rows show the text or number they were given.
#include "host/driver_hooks.h"
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "vormika/pnpanel.h"

#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <QDateTime>
#include <QLabel>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace {

// Runs two tables of rows through a real dialog. For the editable rows, each case's creator builds
// a row over the variables of a fresh Datos and queues the texts to enter; the form is opened, its
// labels are looked for, the texts are put in, OK is pressed and the case's check reads the
// variables back. The creator has to run first, because it fills the queue that the open dialog
// then works through. The read-only table takes the same route with nothing entered, and looks for
// the given text on a visible label.
class ValueRowExports : public vktest::Fixture
{
};

// The caller's variables of a row and the edits it handed back, each with
// the text the person types into it.
struct Datos
{
    // The starting values differ from what the cases enter, so a row that writes nothing back
    // fails its check instead of passing by chance.
    uint32_t entero = 1;
    uint16_t corto = 1;
    double reales[3] = {0.5, 0.5, 0.5};
    // Owned by the test body, which gives it a copy before the row is built and destroys whatever
    // it points to after the check. The row is handed the address of this pointer.
    WCHAR* texto = nullptr;
    int64_t instante = 0;
    // Pairs each component with its text. The pointers are used while the dialog is open and not
    // after it.
    std::vector<std::pair<Componente_t*, std::u16string>> tecleos;
};

// The lambdas capture nothing and reach the variables through the Datos they are given, so the
// table can be const and one case cannot disturb another.
struct Caso
{
    const char* nombre;
    // Has two duties: build the row, and queue in tecleos what has to be entered. The same Datos
    // must stay alive until comprueba has run, since the row holds addresses inside it.
    std::function<i_edit_t*(Datos&)> crea;
    std::vector<std::string> rotulos; // texts the form must show
    std::function<void(const Datos&)> comprueba;
};

// Number edits and text edits are different types, each with its own getter; applying the getter
// here reduces both to a Componente_t*. It is called at once, so the export must already have
// filled e.
template <class E, class G>
void teclea(Datos& d, E* e, G get, std::u16string texto)
{
    d.tecleos.emplace_back(get(e), std::move(texto));
}

// The match is exact after trimming, so "kN" would not be found in a label reading "kN/m". Qt
// counts a widget as visible only when its parents are shown too, so this has to be called from
// inside the dialog callback. The comparison is made in UTF-8, which is how "m²" and "Área" must
// stand in the table.
bool muestra(QWidget* raiz, const std::string& texto)
{
    for (QLabel* l : raiz->findChildren<QLabel*>())
        if (l->isVisible() && l->text().trimmed().toStdString() == texto)
            return true;
    return false;
}

// The date is taken in the machine's local time zone, so the expected seconds move with the zone
// the test runs in instead of being a fixed number.
int64_t local(int anyo, int mes, int dia, QTime hora)
{
    return QDateTime(QDate(anyo, mes, dia), hora).toSecsSinceEpoch();
}

TEST_F(ValueRowExports, EachRowShowsItsLabelsAndWritesWhatWasTyped)
{
    const std::vector<Caso> casos = {
        {"ulong",
         [](Datos& d) {
             EditULong_t* e = nullptr;
             i_edit_t* r = pnpanel_ed_ulong("v", "Vanos", &d.entero, 0, 99, &e);
             teclea(d, e, editulon_getComp, u"12");
             return r;
         },
         {"Vanos"},
         [](const Datos& d) { EXPECT_EQ(d.entero, 12u); }},
        {"ulong_con_texto_unidades",
         [](Datos& d) {
             EditULong_t* e = nullptr;
             i_edit_t* r = pnpanel_ed_ulong_con_texto_unidades("v", "Vanos", &d.entero, 0, 99, "uds", &e);
             teclea(d, e, editulon_getComp, u"13");
             return r;
         },
         {"Vanos", "uds"},
         [](const Datos& d) { EXPECT_EQ(d.entero, 13u); }},
        {"ushort_u",
         [](Datos& d) {
             EditUShort_t* e = nullptr;
             i_edit_t* r = pnpanel_ed_ushort_u("v", u"Plantas", &d.corto, 0, 900, &e);
             // 300 does not fit in eight bits: cut to one byte it would come back as 44.
             teclea(d, e, editusho_getComp, u"300");
             return r;
         },
         {"Plantas"},
         [](const Datos& d) { EXPECT_EQ(d.corto, 300); }},
        {"double",
         [](Datos& d) {
             EditDouble_t* e = nullptr;
             // This export takes a unit constant where the sinconv ones take the unit's text, so
             // the title is the sole label expected.
             i_edit_t* r = pnpanel_ed_double("v", "Luz", &d.reales[0], 0, 99, VK_SIN_UNIDAD, 0.1, &e);
             teclea(d, e, editdoub_getComp, u"7.5");
             return r;
         },
         {"Luz"},
         [](const Datos& d) { EXPECT_DOUBLE_EQ(d.reales[0], 7.5); }},
        {"double_sinconv",
         [](Datos& d) {
             EditDouble_t* e = nullptr;
             // The unit is plain text shown beside the number: 8.5 entered with "kN" must arrive
             // as 8.5, with no scaling.
             i_edit_t* r = pnpanel_ed_double_sinconv("v", "Carga", &d.reales[0], 0, 99, "kN", 0.1, &e);
             teclea(d, e, editdoub_getComp, u"8.5");
             return r;
         },
         {"Carga", "kN"},
         [](const Datos& d) { EXPECT_DOUBLE_EQ(d.reales[0], 8.5); }},
        {"double_double",
         [](Datos& d) {
             EditDouble_t *a = nullptr, *b = nullptr;
             i_edit_t* r = pnpanel_ed_double_double("v", "Luces", &d.reales[0], 0, 99, VK_SIN_UNIDAD, 0.1, &a,
                                                    &d.reales[1], 0, 99, VK_SIN_UNIDAD, 0.1, &b);
             // The two edits get different numbers, so crossed variables show up: reales[0] would
             // hold 2.5 instead of 1.5.
             teclea(d, a, editdoub_getComp, u"1.5");
             teclea(d, b, editdoub_getComp, u"2.5");
             return r;
         },
         {"Luces"},
         [](const Datos& d) {
             EXPECT_DOUBLE_EQ(d.reales[0], 1.5);
             EXPECT_DOUBLE_EQ(d.reales[1], 2.5);
         }},
        {"double_double_sinconv",
         [](Datos& d) {
             EditDouble_t *a = nullptr, *b = nullptr;
             // The units differ as well, so a row that repeated the first unit would fail to show
             // "kPa".
             i_edit_t* r = pnpanel_ed_double_double_sinconv("v", "Cargas", &d.reales[0], 0, 99, "kN", 0.1, &a,
                                                            &d.reales[1], 0, 99, "kPa", 0.1, &b);
             teclea(d, a, editdoub_getComp, u"3.5");
             teclea(d, b, editdoub_getComp, u"4.5");
             return r;
         },
         {"Cargas", "kN", "kPa"},
         [](const Datos& d) {
             EXPECT_DOUBLE_EQ(d.reales[0], 3.5);
             EXPECT_DOUBLE_EQ(d.reales[1], 4.5);
         }},
        {"double_double_sinconv_u",
         [](Datos& d) {
             EditDouble_t *a = nullptr, *b = nullptr;
             i_edit_t* r = pnpanel_ed_double_double_sinconv_u("v", u"Cargas", &d.reales[0], 0, 99, u"kN", 0.1, &a,
                                                              &d.reales[1], 0, 99, u"kPa", 0.1, &b);
             teclea(d, a, editdoub_getComp, u"5.5");
             teclea(d, b, editdoub_getComp, u"6.5");
             return r;
         },
         {"Cargas", "kN", "kPa"},
         [](const Datos& d) {
             EXPECT_DOUBLE_EQ(d.reales[0], 5.5);
             EXPECT_DOUBLE_EQ(d.reales[1], 6.5);
         }},
        {"double_double_double_sinconv_u",
         [](Datos& d) {
             EditDouble_t *a = nullptr, *b = nullptr, *c = nullptr;
             i_edit_t* r = pnpanel_ed_double_double_double_sinconv_u("v", u"Ejes", &d.reales[0], 0, 99, u"x", 0.1, &a,
                                                                     &d.reales[1], 0, 99, u"y", 0.1, &b, &d.reales[2],
                                                                     0, 99, u"z", 0.1, &c);
             // Three distinct values again tell the edits apart; reales[2] is reached by this case
             // alone.
             teclea(d, a, editdoub_getComp, u"1.5");
             teclea(d, b, editdoub_getComp, u"2.5");
             teclea(d, c, editdoub_getComp, u"3.5");
             return r;
         },
         {"Ejes", "x", "y", "z"},
         [](const Datos& d) {
             EXPECT_DOUBLE_EQ(d.reales[0], 1.5);
             EXPECT_DOUBLE_EQ(d.reales[1], 2.5);
             EXPECT_DOUBLE_EQ(d.reales[2], 3.5);
         }},
        {"texto_y_double_sinconv_u",
         [](Datos& d) {
             EditText_t* t = nullptr;
             EditDouble_t* e = nullptr;
             // One row writes two kinds of variable: the text goes through a pointer the row may
             // replace, the number straight into reales[0].
             i_edit_t* r = pnpanel_ed_texto_y_double_sinconv_u("v", u"Tramo", &d.texto, 10, &t, &d.reales[0], 0, 99,
                                                               u"m", 0.1, &e);
             teclea(d, t, edittext_getComp, u"Norte");
             teclea(d, e, editdoub_getComp, u"9.5");
             return r;
         },
         {"Tramo", "m"},
         [](const Datos& d) {
             EXPECT_EQ(vktest::utf8(d.texto), "Norte");
             EXPECT_DOUBLE_EQ(d.reales[0], 9.5);
         }},
        {"texto_con_valor_defecto_u",
         [](Datos& d) {
             EditText_t* t = nullptr;
             i_edit_t* r = pnpanel_ed_texto_con_valor_defecto_u("v", u"Obra", &d.texto, u"Sin nombre", nullptr, 12, &t);
             // "Nave" differs both from the initial "viejo" and from the default "Sin nombre", so
             // neither of those left in place can satisfy the check.
             teclea(d, t, edittext_getComp, u"Nave");
             return r;
         },
         {"Obra"},
         [](const Datos& d) { EXPECT_EQ(vktest::utf8(d.texto), "Nave"); }},
        {"texto_multilinea_u",
         [](Datos& d) {
             i_edit_t* r = pnpanel_ed_texto_multilinea_u("v", u"Notas", &d.texto, 3, 20, nullptr);
             // No edit pointer was asked for, so the component is obtained from the finished row.
             // The line break inside the text must come back unchanged.
             d.tecleos.emplace_back(pnpanel_ed_get_comp_edicion_principal(r), u"una\ndos");
             return r;
         },
         {"Notas"},
         [](const Datos& d) { EXPECT_EQ(vktest::utf8(d.texto), "una\ndos"); }},
        {"timet_fecha_y_hora_u",
         [](Datos& d) {
             Componente_t* c = nullptr;
             i_edit_t* r = pnpanel_ed_timet_fecha_y_hora_u("v", u"Entrega", &d.instante, &c);
             // The export hands back the component itself, so no getter is needed. The day comes
             // first: 15 could not be a month.
             d.tecleos.emplace_back(c, u"15/03/2024 10:30");
             return r;
         },
         {"Entrega"},
         [](const Datos& d) { EXPECT_EQ(d.instante, local(2024, 3, 15, QTime(10, 30))); }},
        {"timet_solo_fecha_u",
         [](Datos& d) {
             // A date-only row replaces the date and keeps the time, so the variable needs a
             // recognisable time beforehand: 2 January 2020 at 8:45 with 15/03/2024 entered must
             // become 15 March 2024 at 8:45.
             d.instante = local(2020, 1, 2, QTime(8, 45));
             Componente_t* c = nullptr;
             i_edit_t* r = pnpanel_ed_timet_solo_fecha_u("v", u"Entrega", &d.instante, &c);
             d.tecleos.emplace_back(c, u"15/03/2024");
             return r;
         },
         {"Entrega"},
         [](const Datos& d) { EXPECT_EQ(d.instante, local(2024, 3, 15, QTime(8, 45))) << "the time of day is kept"; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Built anew for each case, so neither values nor queued edits pass to the next one.
        Datos d;
        // Has to come before crea, which passes the address of this text to the text rows. Cases
        // without text get a copy as well, which keeps the release below the same for all.
        d.texto = widestr_nousar_copia(u"viejo", "test", __LINE__);
        i_edit_t* fila = c.crea(d);
        // A failure here leaves the whole test, so the cases after it are not run.
        ASSERT_NE(fila, nullptr);
        uint32_t otro = 0;
        // The form builder takes two rows; the second is a neutral number row with its own
        // variable, which must outlive the dialog.
        Panel_t* forma =
            pnpanel_crea_en_vertical_edits_2("forma", fila, pnpanel_ed_ulong_u("otro", u"Otro", &otro, 0, 9, nullptr));
        vktest::run_dialog(forma, [&](vktest::User& u) {
            for (const std::string& r : c.rotulos)
                EXPECT_TRUE(muestra(u.widget("forma"), r)) << r;
            // The text is set on the component in one go, not key by key, and before OK, which is
            // what writes the variables.
            for (const auto& [comp, texto] : d.tecleos)
                comp_setTexto_u(comp, texto.c_str());
            u.press_ok();
        });
        // Runs once the dialog has closed, and before the text is destroyed, because the text
        // cases still read it.
        c.comprueba(d);
        widestr_nousar_destruye(&d.texto, "test", __LINE__);
    }
}

TEST_F(ValueRowExports, ReadOnlyRowsShowWhatTheyWereGiven)
{
    struct Lectura
    {
        const char* nombre;
        // The creator receives the address of a text component pointer. It starts as null, so a
        // creator that leaves it unfilled is caught before the form opens.
        std::function<i_edit_t*(StText_t**)> crea;
        // What must be on screen, which need not be what was passed in: 12.345 with 2 decimals is
        // expected as "12.35", rounded and not cut to "12.34".
        std::string texto;
        std::vector<std::string> rotulos;
    };
    const std::vector<Lectura> casos = {
        {"texto_simple",
         [](StText_t** s) { return pnpanel_ed_texto_simple("Obra", "Nave norte", s); },
         "Nave norte",
         {"Obra"}},
        {"texto_simple_con_unidades_u",
         [](StText_t** s) { return pnpanel_ed_texto_simple_con_unidades_u(u"Peso", u"12", u"kg", s); },
         "12",
         {"Peso", "kg"}},
        {"texto_simple_multilinea_u",
         [](StText_t** s) { return pnpanel_ed_texto_simple_multilinea_u(u"Notas", u"Dos palabras", 40, s); },
         "Dos palabras",
         {"Notas"}},
        {"texto_double_simple_sinconv_y_negrita_u",
         [](StText_t** s) { return pnpanel_ed_texto_double_simple_sinconv_y_negrita_u(u"Área", 12.345, 2, u"m²", s); },
         "12.35",
         {"Área", "m²"}},
    };
    for (const Lectura& c : casos) {
        SCOPED_TRACE(c.nombre);
        StText_t* s = nullptr;
        i_edit_t* fila = c.crea(&s);
        ASSERT_NE(s, nullptr);
        // A separator takes the second place here, so nothing else in the form can supply the
        // texts looked for.
        vktest::run_dialog(pnpanel_crea_en_vertical_edits_2("forma", fila, pnpanel_ed_separacion_doble()),
                           [&](vktest::User& u) {
                               EXPECT_TRUE(muestra(u.widget("forma"), c.texto)) << c.texto;
                               for (const std::string& r : c.rotulos)
                                   EXPECT_TRUE(muestra(u.widget("forma"), r)) << r;
                               u.press_ok();
                           });
    }
}

} // namespace
