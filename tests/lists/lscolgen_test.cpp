// Typed list columns over the caller's rows, driven as a person would.
#include "host/driver_hooks.h"
#include "host/toolkit/lista_qt.h"

#include "tests/driver/fixture.h"
#include "tests/driver/list.h"
#include "tests/driver/user.h"

#include "vormika/lscolgen.h"

#include "platform/fundal.h"
#include "platform/qzarmem.h"
#include "platform/qzarstr.h"
#include "platform/qzudconf.h"
#include "platform/velkit.h"
#include "support/handler.h"
#include "support/memory.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTableView>
#include <QTest>

#include <cstddef>
#include <string>
#include <vector>

namespace {

// Reached through a pointer in the element, for the column that has to take one more step to find
// its value.
struct sub_t
{
    double carga;
};

// One field for each kind of column. The element owns its two texts and its sub-structure. Lengths
// are held in metres and the load in newtons, whatever unit a column shows.
struct elemento_t
{
    WCHAR* nombre;
    char* codigo;
    double longitud;
    double espesor;
    uint32_t material; // 10, 20 or 30
    uint32_t forma;    // a position in the shape texts
    qzbool activo;
    uint32_t cantidad;
    int32_t nivel;
    struct tm fecha;
    sub_t* sub;
};

// A row as the list holds it: the element's pointer lies at byte 8.
struct fila_t
{
    uint64_t id;
    elemento_t* e;
    // Lies in the row itself and not in the element, for the column that finds its field by offset
    // alone.
    double peso;
};

// The columns use this to go from a row to its element: the list holds rows, while the functions
// below expect elements.
constexpr size_t offset_e = offsetof(fila_t, e);
constexpr const char* tag = "lscolgen_item_campo_t";

elemento_t* el(void* sub)
{
    return static_cast<elemento_t*>(sub);
}

// The caller's functions.
WCHAR* get_nombre(void* s)
{
    // Hands out a new copy, so the field itself is never given away and stays the element's to
    // free.
    return widestr_nousar_copia(el(s)->nombre, "test", __LINE__);
}
// The old name is freed before the new one is copied, so the text received must not be the field
// itself.
void set_nombre(void* s, const WCHAR* t)
{
    widestr_nousar_destruye(&el(s)->nombre, "test", __LINE__);
    el(s)->nombre = widestr_nousar_copia(t, "test", __LINE__);
}
// Counts characters: "x" is refused and "ab" accepted. The message is written only if the caller
// asks for it.
qzbool nombre_valido(const WCHAR* t, WCHAR** msg)
{
    if (widestr_longitud(t) >= 2)
        return CIERTO;
    if (msg != nullptr)
        *msg = widestr_nousar_copia(u"A name has two letters at least.", "test", __LINE__);
    return FALSO;
}
char* get_codigo(void* s)
{
    return cad_copia_cadena(el(s)->codigo);
}
void set_codigo(void* s, const char* t)
{
    qzarstr_destruye(&el(s)->codigo);
    el(s)->codigo = cad_copia_cadena(t);
}
double get_longitud(void* s)
{
    return el(s)->longitud;
}
void set_longitud(void* s, double v)
{
    el(s)->longitud = v;
}
double get_espesor(void* s)
{
    return el(s)->espesor;
}
void set_espesor(void* s, double v)
{
    el(s)->espesor = v;
}
uint32_t get_material(void* s)
{
    return el(s)->material;
}
void set_material(void* s, uint32_t v)
{
    el(s)->material = v;
}
// Any value other than 10 and 20 reads as the third material.
const WCHAR* texto_material(uint32_t v)
{
    return v == 10 ? u"Hormigón" : v == 20 ? u"Acero" : u"Madera";
}
uint32_t get_cantidad(void* s)
{
    return el(s)->cantidad;
}
void set_cantidad(void* s, uint32_t v)
{
    el(s)->cantidad = v;
}
int32_t get_nivel(void* s)
{
    return el(s)->nivel;
}
void set_nivel(void* s, int32_t v)
{
    el(s)->nivel = v;
}
// Returns the address of the field itself. The date column gets no function to write with, so its
// edits go through this pointer.
struct tm* get_fecha(void* s)
{
    return &el(s)->fecha;
}
// The pair for the callback column. They exchange the number by address and receive the
// sub-structure, not the element, because the column takes the extra step first.
double* carga_de(sub_t* s)
{
    return &s->carga;
}
void pon_carga(sub_t* s, const double* v)
{
    s->carga = *v;
}

// The extra-datum forms, which check they get the column's datum in its place.
int marca = 0;
// Here the extra datum comes right after the element. Its address is compared with that of marca,
// so a column passing its arguments in another order would fail the test.
uint32_t get_forma_de(void* s, void* de)
{
    EXPECT_EQ(de, &marca);
    return el(s)->forma;
}
void set_forma_de(void* s, void* de, uint32_t v)
{
    EXPECT_EQ(de, &marca);
    el(s)->forma = v;
}
qzbool forma_valida_de(uint32_t, void* de, WCHAR**)
{
    EXPECT_EQ(de, &marca);
    return CIERTO;
}
// The numeric forms take the extra datum last, unlike the pop-up and boolean ones.
double get_longitud_de(void* s, void* de)
{
    EXPECT_EQ(de, &marca);
    return el(s)->longitud;
}
void set_longitud_de(void* s, double v, void* de)
{
    EXPECT_EQ(de, &marca);
    el(s)->longitud = v;
}
qzbool longitud_valida_de(double, WCHAR**, void* de)
{
    EXPECT_EQ(de, &marca);
    return CIERTO;
}
qzbool get_activo_de(void* s, void* de)
{
    EXPECT_EQ(de, &marca);
    return el(s)->activo;
}
void set_activo_de(void* s, void* de, qzbool v)
{
    EXPECT_EQ(de, &marca);
    el(s)->activo = v;
}

// Builds an element with fixed values for whatever the tests do not vary. Texts are copied, so the
// element can free them later.
elemento_t* nuevo(const char16_t* nombre, double longitud, uint32_t material, qzbool activo, int dia)
{
    auto* e = vk::make<elemento_t>();
    e->nombre = widestr_nousar_copia(nombre, "test", __LINE__);
    e->codigo = cad_copia_cadena("C1");
    e->longitud = longitud;
    e->espesor = 0.012;
    e->material = material;
    e->forma = 1;
    e->activo = activo;
    e->cantidad = 4;
    e->nivel = -2;
    // struct tm counts years from 1900 and months from 0: 124 and 2 are March 2024.
    e->fecha.tm_year = 124;
    e->fecha.tm_mon = 2;
    e->fecha.tm_mday = dia;
    e->sub = vk::make<sub_t>();
    e->sub->carga = 1500; // newtons
    return e;
}

// Frees from the inside out: texts and sub-structure, then the element, then the row that points
// to it.
void destruye_fila(void** f)
{
    auto* fila = static_cast<fila_t*>(*f);
    elemento_t* e = fila->e;
    // A row may have no element, as one of the tests adds; then there is only the row to free.
    if (e == nullptr) {
        vk::destroy(reinterpret_cast<fila_t**>(f));
        return;
    }
    widestr_nousar_destruye(&e->nombre, "test", __LINE__);
    qzarstr_destruye(&e->codigo);
    vk::destroy(&e->sub);
    vk::destroy(&e);
    vk::destroy(reinterpret_cast<fila_t**>(f));
}

// One column of the fixture's list.
struct Col
{
    lscolgen_t* registro;
    const char* titulo_visto;
};

// Holds the rows and the column records, and builds the list on demand. A test first registers its
// columns and then calls panel(), which appends those registered so far.
class TypedColumns : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        filas = arr_CreaPunteroConTipo(0, tag);
        anade(nuevo(u"viga", 2.0, 20, FALSO, 9));
        anade(nuevo(u"pilar", 1.0, 10, CIERTO, 3));
        // Millimetres with one decimal, and limits in metres: 0 to 0.05, shown as 0.0 to 50.0.
        uso = qzudcuso_crea(vk_unidad::milimetros, 1, CIERTO, 0.0, 0.05);
    }
    void TearDown() override
    {
        // Taken by reference because destroying a record also clears the pointer. The records go
        // before the unit use that one of them was created with.
        for (lscolgen_t*& r : registros)
            lscolgen_destruye(&r);
        arr_DestruyeEstructurasConTipo(&filas, destruye_fila);
        qzudcuso_destruye(&uso);
        // The system of units is a setting of the whole program. One test changes it, and here it
        // goes back to metric for the others.
        qzarconf_set_sistema_unidades_inglesas(FALSO);
        Fixture::TearDown();
    }
    // Accepts a null element, which makes a row that leads nowhere.
    void anade(elemento_t* e)
    {
        auto* f = vk::make<fila_t>();
        f->e = e;
        f->peso = 3.25;
        arr_AppendPunteroConTipo(filas, f);
    }
    // Finds the element by its present position. Sorting moves the rows, so after a sort the same
    // index may give another element.
    elemento_t* e(uint32_t i) { return static_cast<fila_t*>(arr_GetPunteroConTipo(filas, i))->e; }

    // A list with one column of each type, in the order of `columnas`.
    Panel_t* panel()
    {
        Panel_t* p = panel_crea("p");
        Componente_t* c =
            lista_nousar_crea("lista", filas, nullptr, sizeof(fila_t), tag, 900, 200, vk_seleccion_lista::una_fila,
                              nullptr, nullptr, nullptr, CIERTO, nullptr, &lista, FALSO);
        // Columns are appended in the order they were registered, and that order gives their index
        // in the list.
        for (lscolgen_t* r : registros)
            lscolgen_nousar_append_columna(r, lista, offset_e, nullptr);
        panel_anade(p, c);
        return p;
    }
    lscolgen_t* registra(lscolgen_t* r)
    {
        registros.push_back(r);
        return r;
    }
    // The order of these calls must match the enumeration below, which the tests use as column
    // indexes.
    void todas_las_columnas()
    {
        lscolgen_t* r_longitud = registra(lscolgen_nousar_crea_columna_DOUBLE_u(
            u"Longitud", nullptr, 0, 100, 0.01, vk_unidad::metros, &get_longitud, &set_longitud, nullptr, nullptr));
        lscolgen_set_unidades_en_cabecera(r_longitud);
        // Zero lies inside the limits of the unit use, so it is the sign control that refuses it.
        lscolgen_t* r_espesor = registra(lscolgen_nousar_crea_columna_DOUBLE_udc_u(
            u"Espesor", nullptr, uso, CIERTO, lscolgen_control_signo::mayor_que_cero, &get_espesor, &set_espesor,
            nullptr, nullptr));
        lscolgen_set_unidades_en_cabecera(r_espesor);
        registra(lscolgen_nousar_crea_columna_CADENA("Código", nullptr, &get_codigo, &set_codigo, nullptr, CIERTO));
        registra(lscolgen_nousar_crea_columna_CADENA_u(u"Nombre", u"The element's name", &get_nombre, &set_nombre,
                                                       &nombre_valido, CIERTO));
        // The values 10, 20 and 30, which differ from their positions 0, 1 and 2. A column that
        // wrote the position would be noticed.
        ArrULong valores = arr_CreaULong(3);
        for (uint32_t i = 0; i < 3; ++i)
            arr_SetULong(valores, i, 10 * (i + 1));
        registra(lscolgen_nousar_crea_columna_POPUP_ENUM_u(u"Material", nullptr, valores, &get_material, &set_material,
                                                           nullptr, &texto_material));
        arr_DestruyeULong(&valores); // the record keeps its own copy
        ArrCADENA_u formas = arr_CreaCADENA_u(0);
        for (const char16_t* f : {u"Rectangular", u"Circular", u"En I"})
            arr_AppendCADENA_u(formas, f);
        // This pop-up has no values of its own: the field holds the position of the text, so "En
        // I" is 2.
        registra(lscolgen_nousar_crea_columna_POPUP_ULONG_dato_extra_u(
            u"Forma", nullptr, formas, &get_forma_de, &set_forma_de, &forma_valida_de, &marca, nullptr));
        arr_DestruyeCADENA_u(&formas);
        registra(lscolgen_nousar_crea_columna_BOOL_dato_extra_u(u"Activo", nullptr, &get_activo_de, &set_activo_de,
                                                                nullptr, &marca, nullptr));
        registra(
            lscolgen_nousar_crea_columna_ULONG_u(u"Cantidad", nullptr, 1, 50, &get_cantidad, &set_cantidad, nullptr));
        registra(lscolgen_nousar_crea_columna_LONG_u(u"Nivel", nullptr, -5, 5, &get_nivel, &set_nivel, nullptr));
        // The offset is that of a field of the row, so this column needs neither the element nor
        // any function.
        registra(lscolgen_nousar_crea_columna_NORMAL_DOUBLE(u"Peso", nullptr, offsetof(fila_t, peso), 0, 10, 0.01,
                                                            VK_SIN_UNIDAD, CIERTO));
        registra(lscolgen_nousar_crea_columna_CBFECHA("Fecha", nullptr, &get_fecha));
        callback_t* get = vk::callback<carga_de>(nullptr);
        callback_t* set = vk::callback<pon_carga>(nullptr, nullptr);
        // The limits are in newtons and the unit shown is the kilonewton: 0 to 10000 is seen as
        // 0.0 to 10.0. The record takes over both callbacks, which is why the pointer is null
        // afterwards.
        lscolgen_t* r_carga = registra(lscolgen_nousar_crea_columna_DOUBLE_callback_u(
            u"Carga", nullptr, 0, 10000, 0.01, vk_unidad::kilonewtons, &get, &set));
        EXPECT_EQ(get, nullptr);
        // After reaching the element, the column follows its pointer to the sub-structure and
        // hands that to the callbacks.
        lscolgen_nousar_append_get_subestructura(r_carga, offsetof(elemento_t, sub));
    }
    // The values are list column indexes, so a new column goes in the same place here and in the
    // registrations above.
    enum Columna { longitud, espesor, codigo, nombre, material, forma, activo, cantidad, nivel, peso, fecha, carga };

    std::string texto(vktest::User& u, int fila, int columna) { return vktest::cell_text(u, "lista", fila, columna); }
    std::string titulo(int columna)
    {
        return lista->modelo()->headerData(columna, Qt::Horizontal, Qt::DisplayRole).toString().toStdString();
    }
    bool marcada(int fila, int columna)
    {
        return lista->modelo()->index(fila, columna).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    }

    ArrPuntero filas = nullptr;
    // Filled in by panel(). It belongs to that panel, so it may be used only while the panel
    // exists.
    Lista_t* lista = nullptr;
    uso_unidad_t* uso = nullptr;
    // The records outlive the list built from them and are freed in TearDown. A record that a test
    // destroys itself must not be put here.
    std::vector<lscolgen_t*> registros;
};

TEST_F(TypedColumns, EveryTypeShowsItsFieldWithItsTitle)
{
    todas_las_columnas();
    // Built before the dialog runs, since reading the titles needs the list to exist.
    Panel_t* p = panel();
    EXPECT_EQ(titulo(longitud), "Longitud (m)");
    EXPECT_EQ(titulo(espesor), "Espesor (mm)");
    EXPECT_EQ(titulo(carga), "Carga"); // a callback column never shows its unit in the title
    EXPECT_EQ(lista->modelo()->headerData(nombre, Qt::Horizontal, Qt::ToolTipRole).toString().toStdString(),
              "The element's name");
    vktest::run_dialog(p, [&](vktest::User& u) {
        // The values come from nuevo(), converted to each column's unit: 0.012 m is 12.0 mm and
        // 1500 N is 1.50 kN. The boolean has no text to compare, so its tick is checked further
        // down.
        const std::vector<std::pair<int, std::string>> esperado = {
            {longitud, "2.00"},  {espesor, "12.0"},     {codigo, "C1"},  {nombre, "viga"},
            {material, "Acero"}, {forma, "Circular"},   {cantidad, "4"}, {nivel, "-2"},
            {peso, "3.25"},      {fecha, "09/03/2024"}, {carga, "1.50"}};
        for (const auto& [columna, visto] : esperado)
            EXPECT_EQ(texto(u, 0, columna), visto) << titulo(columna);
        // Numbers line up on the right, also those shown as text.
        for (const int columna : {longitud, espesor, cantidad, carga})
            EXPECT_TRUE(lista->modelo()->index(0, columna).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
                        Qt::AlignRight)
                << titulo(columna);
        EXPECT_FALSE(marcada(0, activo));
        EXPECT_TRUE(marcada(1, activo));
        u.press_ok();
    });
}

// Types into one cell of each column and then reads the fields directly, so that what is checked
// is the stored value and not its text.
TEST_F(TypedColumns, EditsReachTheCallersFieldsThroughItsFunctions)
{
    todas_las_columnas();
    vktest::run_dialog(panel(), [&](vktest::User& u) {
        vktest::edit_cell(u, "lista", 0, longitud, "2.5");
        vktest::edit_cell(u, "lista", 0, espesor, "7.5");
        vktest::edit_cell(u, "lista", 0, codigo, "B-7");
        vktest::edit_cell(u, "lista", 0, nombre, "jacena");
        vktest::pick_in_cell(u, "lista", 0, material, "Madera");
        vktest::pick_in_cell(u, "lista", 0, forma, "En I");
        vktest::toggle_cell_check(u, "lista", 0, activo);
        vktest::edit_cell(u, "lista", 0, cantidad, "12");
        vktest::edit_cell(u, "lista", 0, nivel, "-4");
        vktest::edit_cell(u, "lista", 0, peso, "6.5");
        vktest::pick_in_cell(u, "lista", 0, fecha, "28/02/2025");
        vktest::edit_cell(u, "lista", 0, carga, "3.25");
        u.press_ok();
    });
    const elemento_t* x = e(0);
    EXPECT_DOUBLE_EQ(x->longitud, 2.5);
    EXPECT_DOUBLE_EQ(x->espesor, 0.0075); // typed in millimetres, held in metres
    EXPECT_STREQ(x->codigo, "B-7");
    EXPECT_EQ(vktest::utf8(x->nombre), "jacena");
    EXPECT_EQ(x->material, 30u); // the value, not its place in the pop-up
    EXPECT_EQ(x->forma, 2u);
    // The element started unticked, so one toggle leaves it true.
    EXPECT_EQ(x->activo, CIERTO);
    EXPECT_EQ(x->cantidad, 12u);
    EXPECT_EQ(x->nivel, -4);
    EXPECT_DOUBLE_EQ(static_cast<fila_t*>(arr_GetPunteroConTipo(filas, 0))->peso, 6.5);
    EXPECT_EQ(x->fecha.tm_year, 125);
    EXPECT_EQ(x->fecha.tm_mon, 1);
    EXPECT_EQ(x->fecha.tm_mday, 28);
    // 3.25 kN typed, 3250 N stored.
    EXPECT_DOUBLE_EQ(x->sub->carga, 3250.0);
}

TEST_F(TypedColumns, ValuesAreShownAndTypedInTheCurrentSystemOfUnits)
{
    // Changed before the columns and the list are created, so both titles and values start out in
    // the new system.
    qzarconf_set_sistema_unidades_inglesas(CIERTO);
    todas_las_columnas();
    Panel_t* p = panel();
    EXPECT_EQ(titulo(longitud), "Longitud (ft)");
    vktest::run_dialog(p, [&](vktest::User& u) {
        EXPECT_EQ(texto(u, 0, longitud), "6.56"); // 2 m
        EXPECT_EQ(texto(u, 0, carga), "0.34");    // 1.5 kN in kip
        vktest::edit_cell(u, "lista", 0, longitud, "10");
        vktest::edit_cell(u, "lista", 0, carga, "1");
        u.press_ok();
    });
    // 10 ft are 3.048 m and 1 kip is about 4448.22 N: the fields keep their own units although the
    // typing was in others.
    EXPECT_NEAR(e(0)->longitud, 3.048, 1e-9);
    EXPECT_NEAR(e(0)->sub->carga, 4448.2216152605, 1e-9);
}

TEST_F(TypedColumns, RefusedValuesShowWhyAndKeepTheOldValue)
{
    todas_las_columnas();
    vktest::run_dialog(panel(), [&](vktest::User& u) {
        struct Caso
        {
            int columna;
            const char* tecleado;
            const char* mensaje;
        };
        // Each case states a part of the message. 10.02 kN is above the 10 allowed, 80 mm above
        // the 50, and 101 m above the 100. "1e1" would be 10, but the thickness column takes no
        // exponents.
        for (const Caso& c : {Caso{carga, "abc", "The string entered is not a number."},
                              Caso{carga, "10.02", "out of range:\n(0.0, 10.0)"},
                              Caso{espesor, "0", "greater than zero"}, Caso{espesor, "80", "(0.0, 50.0)"},
                              Caso{espesor, "abc", "not a number"}, Caso{espesor, "1e1", "not a number"},
                              Caso{nombre, "x", "A name has two letters at least."}, Caso{longitud, "101", "100 m"}}) {
            // Compared with the text before the edit, so a refused value must neither be stored
            // nor stay visible in the cell.
            const std::string antes = texto(u, 1, c.columna);
            u.expect_message(c.mensaje);
            vktest::edit_cell(u, "lista", 1, c.columna, c.tecleado);
            EXPECT_EQ(texto(u, 1, c.columna), antes) << c.tecleado;
        }
        // A good value after the refusals shows that they do not leave the column blocked.
        vktest::edit_cell(u, "lista", 1, carga, "9.5");
        u.press_ok();
    });
    EXPECT_NEAR(e(1)->sub->carga, 9500, 1e-9);
    EXPECT_EQ(vktest::utf8(e(1)->nombre), "pilar");
    EXPECT_DOUBLE_EQ(e(1)->espesor, 0.012);
}

TEST_F(TypedColumns, APopUpLeftWithNoChoiceWritesNothing)
{
    // Values none of the pop-up's entries stand for.
    e(0)->material = 99;
    // Only positions 0 to 2 have a text, so 7 leaves the pop-up without a choice, just as the
    // material 99 does.
    e(0)->forma = 7;
    todas_las_columnas();
    vktest::run_dialog(panel(), [&](vktest::User& u) {
        for (const int columna : {material, forma}) {
            vktest::click_cell(u, "lista", 0, columna);
            QTest::keyClick(lista->vista(), Qt::Key_F2);
            // Qt places the editor of a cell inside the view's viewport, so that is where the
            // pop-up is looked for.
            auto* combo = lista->vista()->viewport()->findChild<QComboBox*>();
            ASSERT_NE(combo, nullptr);
            EXPECT_EQ(combo->currentIndex(), -1);
            // Return closes the editor with nothing chosen. Writing the index -1 would store a
            // meaningless number in an unsigned field.
            QTest::keyClick(combo, Qt::Key_Return);
            // Lets the closing of this editor run its pending events before the next column looks
            // for its own pop-up.
            QApplication::processEvents();
        }
        u.press_ok();
    });
    EXPECT_EQ(e(0)->material, 99u);
    EXPECT_EQ(e(0)->forma, 7u);
}

TEST_F(TypedColumns, SortingFollowsEachTypesOrder)
{
    // Row 0: viga 2.0 m, steel, unticked, 9 March; row 1: pilar 1.0 m, concrete, ticked, 3 March.
    anade(nuevo(u"zapata", 1.0000005, 30, FALSO, 20));
    // Differs from the 1.0000005 of zapata by 0.0000004, less than the tolerance, so the two count
    // as equal and keep their order.
    e(1)->longitud = 1.0000001;
    // 1.5 mm against 1.1 mm: a comparison that rounded to whole millimetres or centimetres could
    // not be trusted to order them.
    e(0)->espesor = 0.0015;
    e(1)->espesor = 0.0011;
    todas_las_columnas();
    // Remembers the elements by address, because the sort of each case moves the rows.
    const std::vector<elemento_t*> originales = {e(0), e(1), e(2)};
    vktest::run_dialog(panel(), [&](vktest::User& u) {
        struct Caso
        {
            int columna;
            std::vector<std::string> orden;
        };
        for (const Caso& c :
             {Caso{longitud, {"pilar", "zapata", "viga"}}, // equal within 0.000001: kept in order
              Caso{espesor, {"pilar", "viga", "zapata"}},  // 1.1 mm, 1.5 mm, 12 mm
              Caso{nombre, {"pilar", "viga", "zapata"}}, Caso{material, {"pilar", "viga", "zapata"}}, // 10, 20, 30
              Caso{activo, {"viga", "zapata", "pilar"}},                                              // unticked first
              Caso{fecha, {"pilar", "viga", "zapata"}}}) {
            // Back to viga, pilar, zapata first.
            for (uint32_t i = 0; i < 3; ++i)
                for (uint32_t j = i; j < 3; ++j)
                    if (e(j) == originales[i])
                        lista_filaMover(lista, j, i);
            // Each case sorts from the same starting order, so rows with equal values show whether
            // the sort keeps them as they were.
            lista_columnaOrganiza(lista, lista->columna(static_cast<uint32_t>(c.columna)));
            std::vector<std::string> visto;
            for (uint32_t i = 0; i < 3; ++i)
                visto.push_back(vktest::utf8(e(i)->nombre));
            EXPECT_EQ(visto, c.orden) << titulo(c.columna);
        }
        u.press_ok();
    });
}

// A cell button edits the selected row's element in a dialog of its own.
Panel_t* panel_boton(elemento_t* sub)
{
    Panel_t* p = panel_crea("edicion");
    // The editor is bound to the field's address, so this dialog does not go through the column's
    // own functions.
    panel_anade(p, editulon_getComp(
                       nousar_editulon_crea_u("cantidad", &sub->cantidad, 0, 100, 1, VK_SIN_UNIDAD, u"Cantidad", 6)));
    return p;
}
// Shows the button in the first row alone, so one column can be tested with and without it.
qzbool boton_en_fila_cero(void*, uint32_t fila)
{
    return fila == 0 ? CIERTO : FALSO;
}

TEST_F(TypedColumns, ACellButtonEditsTheRowInADialogAndRedrawsItWhenAccepted)
{
    lscolgen_t* r = registra(
        lscolgen_nousar_crea_columna_ULONG_u(u"Cantidad", nullptr, 0, 100, &get_cantidad, &set_cantidad, nullptr));
    callback_t* cb = vk::callback<panel_boton>(nullptr);
    // The column takes over the callback and clears the caller's pointer, as the check below
    // confirms.
    lscolgen_nousar_set_establece_como_boton_con_func_visibilidad(r, &cb, &boton_en_fila_cero);
    EXPECT_EQ(cb, nullptr);
    Panel_t* p = panel();
    vktest::run_dialog(p, [&](vktest::User& u) {
        u.expect_dialog([](vktest::User& d) {
            d.type("cantidad", "9");
            d.press_ok();
        });
        vktest::press_cell_button(u, "lista", 0, 0);
        // The cell shows the new quantity without any other action: accepting the dialog redraws
        // the row.
        EXPECT_EQ(texto(u, 0, 0), "9");
        // Cancel, Escape and the window's close button must behave alike: the 1 typed each time is
        // dropped and the 9 stays.
        for (void (vktest::User::*deja)() :
             {&vktest::User::press_cancel, &vktest::User::press_escape, &vktest::User::close_window}) {
            u.expect_dialog([deja](vktest::User& d) {
                // The dialog takes its title from the column's.
                EXPECT_EQ(vk_host_ventana(d.dialog())->windowTitle().toStdString(), "Cantidad");
                d.type("cantidad", "1");
                (d.*deja)();
            });
            vktest::press_cell_button(u, "lista", 0, 0);
            EXPECT_EQ(texto(u, 0, 0), "9");
        }
        // Row 1 shows no button: pressing where it would be opens nothing.
        vktest::press_cell_button(u, "lista", 1, 0);
        // Typing into a cell of the column writes it and opens no dialog.
        vktest::edit_cell(u, "lista", 1, 0, "7");
        vktest::edit_cell(u, "lista", 0, 0, "8");
        EXPECT_EQ(texto(u, 1, 0), "7");
        // With no row selected the column's receiver does nothing.
        lista_setIndiceSeleccionado(lista, VK_NINGUNO);
        // The event is made by hand and passed straight to the column's receivers, so that they
        // run with no selected row. No dialog is queued, so opening one would fail.
        Evento_t evento{lista, 0, false};
        for (auto& receptor : lista->columna(0)->receptores)
            receptor->manejador(&evento, receptor->bloque);
        u.press_ok();
    });
    // Both are the values typed into the cells, the last ones written.
    EXPECT_EQ(e(0)->cantidad, 8u);
    EXPECT_EQ(e(1)->cantidad, 7u);
}

WCHAR* tooltip_nombre(void* s)
{
    return copiaforu_nousar_formatea(u"Elemento %s", el(s)->nombre);
}
// The limit lies between the 4 that nuevo() gives and the 2 that the test sets, so one row passes
// and the other does not.
qzbool fila_con_cantidad(void* s, void* dato)
{
    EXPECT_EQ(dato, &marca);
    return el(s)->cantidad > 3 ? CIERTO : FALSO;
}

TEST_F(TypedColumns, CellTooltipsAndRowChecksFindTheRowsElement)
{
    lscolgen_t* r =
        registra(lscolgen_nousar_crea_columna_CADENA_u(u"Nombre", nullptr, &get_nombre, &set_nombre, nullptr, CIERTO));
    lscolgen_nousar_set_func_tooltip(r, &tooltip_nombre);
    lscolgen_t* sin_check =
        registra(lscolgen_nousar_crea_columna_CADENA_u(u"Otro", nullptr, &get_nombre, &set_nombre, nullptr, CIERTO));
    lscolgen_nousar_set_func_se_puede_finalizar(r, &fila_con_cantidad);
    e(1)->cantidad = 2;
    Panel_t* p = panel();
    vktest::run_dialog(p, [&](vktest::User& u) {
        EXPECT_EQ(lista->modelo()->index(1, 0).data(Qt::ToolTipRole).toString().toStdString(), "Elemento pilar");
        EXPECT_EQ(lscolgen_se_puede_finalizar_fila(r, lista, 0, &marca), CIERTO);
        EXPECT_EQ(lscolgen_se_puede_finalizar_fila(r, lista, 1, &marca), FALSO);
        // A column without a check function accepts any row. It does not even look for it: 99 is
        // far beyond the two rows there are.
        EXPECT_EQ(lscolgen_se_puede_finalizar_fila(sin_check, lista, 99, nullptr), CIERTO);
        u.press_ok();
    });
}

TEST_F(TypedColumns, ARowThatReachesNoElementIsLeftAlone)
{
    // The third row has no element. Text, tooltip, editing, button and sorting each have to notice
    // that on their own before calling the caller's functions, which do not check for null.
    anade(nullptr);
    lscolgen_t* r =
        registra(lscolgen_nousar_crea_columna_CADENA_u(u"Nombre", nullptr, &get_nombre, &set_nombre, nullptr, CIERTO));
    lscolgen_nousar_set_func_tooltip(r, &tooltip_nombre);
    callback_t* cb = vk::callback<panel_boton>(nullptr);
    lscolgen_nousar_set_establece_como_boton(r, &cb);
    vktest::run_dialog(panel(), [&](vktest::User& u) {
        // The caller's functions are never handed a missing element.
        EXPECT_EQ(texto(u, 2, 0), "");
        EXPECT_FALSE(lista->modelo()->index(2, 0).data(Qt::ToolTipRole).isValid());
        EXPECT_FALSE(lista->modelo()->flags(lista->modelo()->index(2, 0)) & Qt::ItemIsEditable);
        vktest::press_cell_button(u, "lista", 2, 0);
        lista_columnaOrganiza(lista, lista->columna(0));
        // The row without an element sorts before the others, and the rest still follow the order
        // of their names.
        EXPECT_EQ(e(0), nullptr);
        EXPECT_EQ(vktest::utf8(e(1)->nombre), "pilar");
        u.press_ok();
    });
}

TEST_F(TypedColumns, ReadOnlyColumnsAndTheExtraDatumForms)
{
    lscolgen_t* r = registra(lscolgen_nousar_crea_columna_DOUBLE_u_dato_extra(
        u"Longitud", nullptr, 0, 100, 0.01, VK_SIN_UNIDAD, &get_longitud_de, &set_longitud_de, &longitud_valida_de,
        nullptr, &marca, nullptr));
    // Created as editable and with a function to write. What makes it read-only is the way it is
    // appended below.
    lscolgen_t* fija =
        registra(lscolgen_nousar_crea_columna_CADENA_u(u"Nombre", nullptr, &get_nombre, &set_nombre, nullptr, CIERTO));
    Panel_t* p = panel_crea("p");
    // The list is built here instead of with panel(), which would append both records as editable.
    Componente_t* c = lista_nousar_crea("lista", filas, nullptr, sizeof(fila_t), tag, 400, 200, 0, nullptr, nullptr,
                                        nullptr, CIERTO, nullptr, &lista, FALSO);
    lscolgen_nousar_append_columna(r, lista, offset_e, nullptr);
    Columna_t* col = nullptr;
    lscogen_append_columna_no_editable(fija, lista, offset_e, &col);
    // The column is also returned through the last argument and is the second of the list, in
    // order of appending.
    EXPECT_EQ(col, lista->columna(1));
    panel_anade(p, c);
    vktest::run_dialog(p, [&](vktest::User& u) {
        vktest::edit_cell(u, "lista", 0, 0, "4.5");
        EXPECT_FALSE(lista->modelo()->flags(lista->modelo()->index(0, 1)) & Qt::ItemIsEditable);
        u.press_ok();
    });
    EXPECT_DOUBLE_EQ(e(0)->longitud, 4.5);
}

TEST_F(TypedColumns, AMissingGetterIsReportedByItsFieldsName)
{
    // The function that reads is left out on purpose here and in the next column. Creating the
    // record is accepted, and the error appears when a value is needed.
    registra(lscolgen_nousar_crea_columna_DOUBLE_u(u"L", nullptr, 0, 100, 0.01, VK_SIN_UNIDAD, nullptr, &set_longitud,
                                                   nullptr, nullptr));
    registra(lscolgen_nousar_crea_columna_BOOL_dato_extra_u(u"A", nullptr, nullptr, &set_activo_de, nullptr, &marca,
                                                            nullptr));
    // This panel is never shown in a dialog, so the test destroys it itself at the end.
    Componente_t* comp = panel_getComp(panel());
    // In the order of the columns. Each kind of column names the field it lacks, so the message
    // tells which function was forgotten.
    const char* campos[] = {"(columna_generica->func_get_double) != NULL",
                            "(columna_generica->func_get_bool_dato_extra) != NULL"};
    for (uint32_t c = 0; c < 2; ++c) {
        // Sorting two rows asks both rows' values once.
        lista_columnaOrganiza(lista, lista->columna(c));
        // Taking the errors also empties the store, so the second column starts its count from
        // zero: one error for each of the two rows.
        const std::vector<vktest::InternalError> errores = take_internal_errors();
        EXPECT_EQ(errores.size(), 2u);
        for (const vktest::InternalError& error : errores)
            EXPECT_EQ(error.expresion, campos[c]);
    }
    comp_destruye(&comp);
}

int destruidos = 0;
// Counts the call and clears the pointer. It frees nothing, because the datum is the static marca.
void destruye_extra(void** de)
{
    ++destruidos;
    *de = nullptr;
}

TEST_F(TypedColumns, TheRecordOwnsWhatItWasGiven)
{
    destruidos = 0;
    // Two records with the same datum, one with a function to destroy it and one without. Neither
    // is registered, since the test destroys both itself.
    lscolgen_t* con = lscolgen_nousar_crea_columna_BOOL_dato_extra_u(u"A", nullptr, &get_activo_de, &set_activo_de,
                                                                     nullptr, &marca, &destruye_extra);
    lscolgen_t* sin = lscolgen_nousar_crea_columna_BOOL_dato_extra_u(u"B", nullptr, &get_activo_de, &set_activo_de,
                                                                     nullptr, &marca, nullptr);
    lscolgen_destruye(&con);
    lscolgen_destruye(&sin);
    EXPECT_EQ(con, nullptr);
    // One call, from the record that was given the function; the other leaves the datum alone.
    EXPECT_EQ(destruidos, 1);
    // A text column appended at once belongs to the list.
    Panel_t* p = panel();
    lscolgen_nousar_append_columna_generica_estructura_cadena_u(lista, u"Nombre", nullptr, offset_e, &get_nombre,
                                                                &set_nombre, nullptr, nullptr, CIERTO, CIERTO, nullptr);
    vktest::run_dialog(p, [&](vktest::User& u) {
        EXPECT_EQ(texto(u, 1, 0), "pilar");
        u.press_ok();
    });
}

TEST_F(TypedColumns, MisusedSettingsAreInternalErrors)
{
    lscolgen_t* texto_col =
        registra(lscolgen_nousar_crea_columna_CADENA_u(u"T", nullptr, &get_nombre, &set_nombre, nullptr, CIERTO));
    lscolgen_set_unidades_en_cabecera(texto_col);
    expect_internal_error("columna_generica->tipo == i_TIPO_DOUBLE || columna_generica->tipo == i_TIPO_DOUBLE_UDC");
    lscolgen_nousar_set_func_tooltip(texto_col, &tooltip_nombre);
    // A tooltip function can be set once. The second attempt is an error, although the function is
    // the same.
    lscolgen_nousar_set_func_tooltip(texto_col, &tooltip_nombre);
    expect_internal_error("columna_generica->func_tooltip == NULL");
    // A record with a tooltip cannot be turned into a column this way: the result is null and the
    // check on the tooltip reports it.
    EXPECT_EQ(lscolgen_nousar_columna_crea_generica(texto_col, offset_e), nullptr);
    expect_internal_error("columna_generica->func_tooltip == NULL");
    lscolgen_t* nulo = nullptr;
    // Destroying needs a record: a pointer that is already null is reported as an error, not
    // ignored.
    lscolgen_destruye(&nulo);
    expect_internal_error("(*columna) != NULL");
}

} // namespace
