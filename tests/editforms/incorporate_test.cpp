// The incorporate-text row: its edits, the search it opens over the offered
// texts, and what reaches the caller's variables.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "vormika/pnbustxt.h"
#include "vormika/pnpanel.h"

#include "platform/qzarstr.h"
#include "platform/serixa.h"
#include "platform/velkit.h"

#include <QLineEdit>

#include <initializer_list>
#include <string>
#include <vector>

using vktest::User;

namespace {

// Drives rows that pair one or two edits with a button opening a search over offered texts, and
// checks what the edits and the caller's strings hold afterwards. Most tests build a row, wrap it
// with pnpanel_panel_edit and hand it to run_dialog with a lambda that plays the user. A handler
// for a nested dialog or message is registered before the action that opens it, while an internal
// error is checked after the call that raises it. Choosing in the search changes just the edits;
// the caller's strings change when the row's own dialog is accepted.
class IncorporateText : public vktest::Fixture
{
};

/// The caller's text variable.
struct Texto
{
    // Holds its own copy because the row receives the address of valor and may replace the string.
    // The destructor frees whatever valor points to by then, so a Texto must outlive the panel
    // built on it.
    explicit Texto(const WCHAR* inicial) : valor(widestr_nousar_copia(inicial, "test", __LINE__)) {}
    ~Texto() { widestr_nousar_destruye(&valor, "test", __LINE__); }
    std::string utf8() const { return vktest::utf8(valor); }
    WCHAR* valor;
};

// The caller owns the result until a row or a replacement call takes it. The tests destroy just
// the arrays that a replacement call refused.
ArrCADENA_u textos(std::initializer_list<const WCHAR*> lista)
{
    ArrCADENA_u a = arr_CreaCADENA_u(0);
    for (const WCHAR* t : lista)
        arr_AppendCADENA_u(a, t);
    return a;
}

constexpr const char* boton = "ribbon/incorporar_codigo";

/// The texts of the row's edits, left to right.
std::vector<std::string> edits(User& u)
{
    // Searches at any depth below the row's own widget, so edits elsewhere in the dialog are left
    // out.
    std::vector<std::string> r;
    for (const QLineEdit* e : u.widget("incorporar_codigo")->findChildren<QLineEdit*>())
        r.push_back(e->text().toStdString());
    return r;
}

Lista_t* lista(User& u)
{
    // The list belongs to the search, so u must be the user of that nested dialog, not of the
    // row's.
    return lista_getLista(u.find("datos_textos"));
}

// Here i is a position in the displayed list. The row's indice field is the position in the
// offered array, and the two can differ.
const pnbustext_datos_texto_t* fila(User& u, uint32_t i)
{
    return static_cast<const pnbustext_datos_texto_t*>(lista_filaObtener2(lista(u), i, "pnbustext_datos_texto_t"));
}

std::string seleccionado(User& u)
{
    // With no row selected the index is VK_NINGUNO, which must not reach fila; an empty string is
    // returned instead.
    const uint32_t i = lista_getIndiceSeleccionado(lista(u));
    return i == VK_NINGUNO ? "" : vktest::utf8(fila(u, i)->texto_codigo);
}

// filtrar comes first among the flags here but is passed after editable and puede_quedar_vacio.
// The address given for posibles is that of a parameter, so the row has to take the array before
// this function returns.
i_edit_t* uno(Texto& t, ArrCADENA_u posibles, qzbool filtrar = FALSO, qzbool editable = CIERTO,
              qzbool puede_quedar_vacio = CIERTO, pnpanel_control_texto_incorporar_t** control = nullptr)
{
    return pnpanel_ed_texto_con_boton_incorporar_1_ArrCadenaU("obra", u"Obra", u"Choose", &t.valor, 20, &posibles,
                                                              editable, puede_quedar_vacio, filtrar, control);
}

TEST_F(IncorporateText, TheFirstOfferedTextIsSelectedWhenNoneIsTheCurrentOne)
{
    Texto t(u"zzz");
    Panel_t* panel = pnpanel_panel_edit(uno(t, textos({u"b", u"a", u"c"})));
    const auto r = vktest::run_dialog(panel, [&](User& u) {
        u.expect_dialog([](User& b) {
            EXPECT_EQ(b.text("txt_busc"), "");
            EXPECT_EQ(lista_getNumFilas(lista(b)), 3u);
            EXPECT_EQ(seleccionado(b), "b");
            // The offered order is b, a, c, yet Down goes from b to c: the list is shown sorted,
            // while the initial selection follows the offered order.
            b.key("datos_textos", Qt::Key_Down);
            EXPECT_EQ(seleccionado(b), "c");
            b.press_ok();
        });
        u.click(boton);
        EXPECT_EQ(edits(u), std::vector<std::string>{"c"});
        // Accepting the search has filled the edit, but the variable waits for the row's own OK.
        EXPECT_EQ(t.utf8(), "zzz");
        u.press_ok();
    });
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(t.utf8(), "c");
}

TEST_F(IncorporateText, TheLastEntryEqualToTheTextIsSelectedAndCancelChangesNothing)
{
    Texto t(u"x");
    Panel_t* panel = pnpanel_panel_edit(uno(t, textos({u"x", u"y", u"x"})));
    vktest::run_dialog(panel, [&](User& u) {
        u.expect_dialog([](User& b) {
            const uint32_t i = lista_getIndiceSeleccionado(lista(b));
            ASSERT_NE(i, VK_NINGUNO);
            // Both entries read "x", so the text cannot tell them apart; indice 2 identifies the
            // last one offered.
            EXPECT_EQ(fila(b, i)->indice, 2u);
            b.key("datos_textos", Qt::Key_Down);
            EXPECT_EQ(seleccionado(b), "y");
            b.press_cancel();
        });
        u.click(boton);
        EXPECT_EQ(edits(u), std::vector<std::string>{"x"});
        u.press_ok();
    });
    EXPECT_EQ(t.utf8(), "x");
}

TEST_F(IncorporateText, TheSearchCanOpenFilteredByTheTextAndTakesNewOfferedTexts)
{
    Texto t(u"ip");
    pnpanel_control_texto_incorporar_t* control = nullptr;
    Panel_t* panel =
        pnpanel_panel_edit(uno(t, textos({u"IPE 200", u"HEB", u"IPE 300"}), CIERTO, CIERTO, CIERTO, &control));
    // The builder fills control itself, before any dialog runs.
    ASSERT_NE(control, nullptr);
    vktest::run_dialog(panel, [&](User& u) {
        u.expect_dialog([](User& b) {
            EXPECT_EQ(b.text("txt_busc"), "ip");
            // "ip" matches IPE 200 and IPE 300 regardless of case and drops HEB, leaving two rows.
            EXPECT_EQ(lista_getNumFilas(lista(b)), 2u);
            b.press_cancel();
        });
        u.click(boton);
        ArrCADENA_u nuevos = textos({u"IPN 80"});
        pnpanel_cambia_1_textos_posibles_control_texto_incorporar(control, &nuevos);
        // A successful replacement takes the array and clears the caller's pointer, so there is
        // nothing left to destroy.
        EXPECT_EQ(nuevos, nullptr);
        u.expect_dialog([](User& b) {
            EXPECT_EQ(seleccionado(b), "IPN 80");
            b.press_ok();
        });
        u.click(boton);
        EXPECT_EQ(edits(u), std::vector<std::string>{"IPN 80"});
        u.press_cancel();
    });
    EXPECT_EQ(t.utf8(), "ip");
}

TEST_F(IncorporateText, AnEmptyTextIsRefusedAndAChoiceOnlyEditIsDisabled)
{
    Texto t(u"");
    Panel_t* panel = pnpanel_panel_edit(uno(t, textos({u"a"}), FALSO, FALSO, FALSO));
    const auto r = vktest::run_dialog(panel, [&](User& u) {
        EXPECT_FALSE(u.enabled("obra"));
        // The refused OK leaves the row's dialog open, which is why the search can still be opened
        // below.
        u.expect_message("'Obra' cannot be left blank.");
        u.press_ok();
        // The current text is empty and not offered, so the sole entry "a" is already selected and
        // OK is enough.
        u.expect_dialog([](User& b) { b.press_ok(); });
        u.click(boton);
        u.press_ok();
    });
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(t.utf8(), "a");
}

// Keeps both strings and the control together; a Par must outlive the dialog because the row
// writes through the addresses of its members.
struct Par
{
    Texto ciudad{u"Madrid"};
    Texto pais{u"ES"};
    pnpanel_control_texto_incorporar_t* control = nullptr;
    i_edit_t* fila(qzbool un_solo_edit, uint32_t tipo_union, ArrCADENA_u ciudades, ArrCADENA_u paises)
    {
        return pnpanel_ed_texto_con_boton_incorporar_2_ArrCadenaU(
            "lugar", u"Place", nullptr, u"City", &ciudad.valor, 12, &ciudades, u"Country", &pais.valor, 4, &paises,
            un_solo_edit, tipo_union, 24, CIERTO, CIERTO, FALSO, &control);
    }
};

TEST_F(IncorporateText, OneJoinedEditWritesBothTextsOnAccept)
{
    Par p;
    // The two arrays are paired by position: Lyon with FR, Porto with an empty text.
    Panel_t* panel = pnpanel_panel_edit(p.fila(CIERTO, 2, textos({u"Lyon", u"Porto"}), textos({u"FR", u""})));
    const auto r = vktest::run_dialog(panel, [&](User& u) {
        EXPECT_EQ(edits(u), std::vector<std::string>{"Madrid (ES)"});
        EXPECT_FALSE(u.enabled("lugar"));
        u.expect_dialog([](User& b) {
            EXPECT_EQ(lista_getNumFilas(lista(b)), 2u);
            b.type("txt_busc", "porto");
            b.key("txt_busc", Qt::Key_Down);
            b.press_ok();
        });
        u.click(boton);
        // The empty second text drops the parentheses too, so kind 2 gives "Porto" rather than
        // "Porto ()".
        EXPECT_EQ(edits(u), std::vector<std::string>{"Porto"});
        EXPECT_EQ(p.ciudad.utf8(), "Madrid");
        u.press_ok();
    });
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(p.ciudad.utf8(), "Porto");
    EXPECT_EQ(p.pais.utf8(), "");
}

TEST_F(IncorporateText, OneJoinedEditWritesItsOwnValuesWhenNothingWasChosen)
{
    Par p;
    Panel_t* panel = pnpanel_panel_edit(p.fila(CIERTO, 0, textos({u"Lyon"}), textos({u"FR"})));
    // The edit shows one joined text, but accepting must write back the two separate values, not
    // "Madrid ES" or a split of it.
    vktest::run_dialog(panel, [&](User& u) { u.press_ok(); });
    EXPECT_EQ(p.ciudad.utf8(), "Madrid");
    EXPECT_EQ(p.pais.utf8(), "ES");
}

TEST_F(IncorporateText, SeparateEditsEachTakeTheirOwnValue)
{
    Par p;
    Panel_t* panel = pnpanel_panel_edit(p.fila(FALSO, 1, textos({u"Lyon", u"Porto"}), textos({u"FR", u"PT"})));
    const auto r = vktest::run_dialog(panel, [&](User& u) {
        EXPECT_EQ(edits(u), (std::vector<std::string>{"Madrid", "ES"}));
        u.expect_dialog([](User& b) {
            // Even with separate edits, the search shows each pair joined by the row's kind, here
            // 1, a comma and a space.
            EXPECT_EQ(vktest::utf8(fila(b, 0)->texto_codigo), "Lyon, FR");
            b.key("txt_busc", Qt::Key_Down);
            b.key("datos_textos", Qt::Key_Down);
            EXPECT_EQ(seleccionado(b), "Porto, PT");
            b.press_ok();
        });
        u.click(boton);
        // The chosen pair returns to the edits as its two original texts, without the separator.
        EXPECT_EQ(edits(u), (std::vector<std::string>{"Porto", "PT"}));
        u.press_ok();
    });
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(p.ciudad.utf8(), "Porto");
    EXPECT_EQ(p.pais.utf8(), "PT");
}

// Searches depth first, parent before children. The name alone is not enough: a component with
// that name but no edit text is passed over and its children are still searched.
Componente_t* edit_llamado(Componente_t* comp, const std::string& nombre)
{
    if (comp_getNombre(comp) == nombre && edittext_getEditText(comp) != nullptr)
        return comp;
    for (uint32_t i = 0; i < comp_getNumHijos(comp); ++i)
        if (Componente_t* e = edit_llamado(comp_getHijo(comp, i), nombre); e != nullptr)
            return e;
    return nullptr;
}

/// The joined edit's text of a single-edit row, read before any dialog.
std::string unido(uint32_t tipo, const WCHAR* a, const WCHAR* b)
{
    Texto x(a), y(b);
    // Null arrays stand for no offered texts; the row is still built, and its joined text comes
    // from x and y alone.
    ArrCADENA_u t1 = nullptr, t2 = nullptr;
    i_edit_t* e = pnpanel_ed_texto_con_boton_incorporar_2_ArrCadenaU("unido", u"T", nullptr, u"A", &x.valor, 5, &t1,
                                                                     u"B", &y.valor, 5, &t2, CIERTO, tipo, 20, CIERTO,
                                                                     CIERTO, FALSO, nullptr);
    Componente_t* comp = panel_getComp(pnpanel_panel_edit(e));
    Componente_t* edit = edit_llamado(comp, "unido");
    // "(none)" keeps a missing edit distinct from one whose joined text is empty. The text is
    // copied out before the component is destroyed.
    std::string texto = edit != nullptr ? vktest::utf8(comp_getTexto_u(edit)) : "(none)";
    comp_destruye(&comp);
    return texto;
}

TEST_F(IncorporateText, TextsAreJoinedByTheirKind)
{
    // An empty second text removes the separator in kind 2, but an empty first text keeps it, so
    // the result starts with a space, as in " (b)".
    const struct
    {
        uint32_t tipo;
        const WCHAR *a, *b;
        std::string unido;
    } casos[] = {
        {0, u"a", u"b", "a b"}, {1, u"a", u"b", "a, b"}, {2, u"a", u"b", "a (b)"},
        {2, u"a", u"", "a"},    {2, u"", u"b", " (b)"},  {0, u"", u"b", " b"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(unido(c.tipo, c.a, c.b), c.unido) << c.tipo;
}

TEST_F(IncorporateText, ListsOfDifferentLengthsAreRefused)
{
    Par p;
    Panel_t* panel = pnpanel_panel_edit(p.fila(FALSO, 0, textos({u"Lyon", u"Porto"}), textos({u"FR"})));
    vktest::run_dialog(panel, [&](User& u) {
        u.click(boton);
        // Two cities against one country are accepted when the row is built and refused at the
        // click, so no search dialog is expected.
        expect_internal_error("num_textos_posibles_i == num_textos_posibles");
        ArrCADENA_u a = textos({u"x"}), b = textos({u"1", u"2"});
        pnpanel_cambia_2_textos_posibles_control_texto_incorporar(p.control, &a, &b);
        expect_internal_error("num");
        EXPECT_NE(a, nullptr); // both stay the caller's
        EXPECT_NE(b, nullptr);
        arr_DestruyeCADENA_u(&a);
        arr_DestruyeCADENA_u(&b);
        ArrCADENA_u solo = textos({u"x"});
        // A single list cannot serve a row of two texts. The refusal leaves solo with the caller,
        // which destroys it below.
        pnpanel_cambia_1_textos_posibles_control_texto_incorporar(p.control, &solo);
        expect_internal_error("size() == 1");
        arr_DestruyeCADENA_u(&solo);
        u.press_cancel();
    });
}

TEST_F(IncorporateText, TheButtonFrameRefusesWhatItCannotFrame)
{
    using namespace pnpanel_modo_incorporar;
    EXPECT_EQ(pnpanel_panel_comp_con_boton_incorporar("x", nullptr, nullptr, nullptr, nullptr, simple), nullptr);
    expect_internal_error("(comp) != NULL");
    // One past the last mode, to test the upper bound; the null component above is refused
    // separately.
    EXPECT_EQ(pnpanel_panel_comp_con_boton_incorporar("x", sttext_crea_u(u"t", vk_justifica::izquierda), nullptr,
                                                      nullptr, nullptr, alineado_con_margen + 1),
              nullptr);
    expect_internal_error("modo <= 3");
    for (uint32_t modo : {simple, margen_vertical, alineado, alineado_con_margen}) {
        Panel_t* p = pnpanel_panel_comp_con_boton_incorporar("x", sttext_crea_u(u"t", vk_justifica::izquierda), nullptr,
                                                             u"tip", nullptr, modo);
        ASSERT_NE(p, nullptr);
        Componente_t* c = panel_getComp(p);
        // No dialog runs these panels, so each is released here through its component.
        comp_destruye(&c);
    }
}

} // namespace
