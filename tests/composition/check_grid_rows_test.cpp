// Every check-and-edit row of a caller's grid, through its own export: the
// check and its edit land in the cells given, the check governs the edit as
// the export's name says, and OK writes both variables.
#include "host/driver_hooks.h"
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "vormika/pnpanel.h"

#include "platform/fundal.h"
#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <QFont>
#include <QRect>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace {

class CheckGridRows : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        vktest::Fixture::SetUp();
        qzarconf_set_sistema_unidades_inglesas(FALSO);
    }
};

// What the row was given and what it handed back.
struct Fila
{
    qzbool marcado = FALSO;
    uint32_t entero = 3;
    double real = 2.5;
    char* texto = nullptr;
    Componente_t* check = nullptr;
    Componente_t* edit = nullptr;
};

enum class Edit { entero, real, texto };

struct Caso
{
    const char* nombre;
    std::function<void(Panel_t*, Fila&)> anade;
    Edit edit;
    bool negrita;
    bool oculta; // unticked hides the edit; otherwise it disables it
};

QRect en_ventana(QWidget* w)
{
    return {w->mapTo(w->window(), QPoint(0, 0)), w->size()};
}

constexpr uint32_t fila_grid = 1;
constexpr uint32_t columna_grid = 0;

TEST_F(CheckGridRows, EachRowPlacesItsCheckAndEditAndWritesBothOnOk)
{
    using E = Edit;
    const auto entero = [](auto f) {
        return [f](Panel_t* g, Fila& r) {
            EditULong_t* e = nullptr;
            f(g, r, &e);
            r.edit = editulon_getComp(e);
        };
    };
    const auto real = [](auto f) {
        return [f](Panel_t* g, Fila& r) {
            EditDouble_t* e = nullptr;
            f(g, r, &e);
            r.edit = editdoub_getComp(e);
        };
    };
    const std::vector<Caso> casos = {
        {"editulong_u", entero([](Panel_t* g, Fila& r, EditULong_t** e) {
             pnpanel_anade_check_con_editulong_en_grid_u(g, "fila", u"Vanos", u"Ayuda", &r.marcado, &r.entero, 0, 99, 4,
                                                         fila_grid, columna_grid, &r.check, e);
         }),
         E::entero, false, false},
        {"editulong", entero([](Panel_t* g, Fila& r, EditULong_t** e) {
             pnpanel_anade_check_con_editulong_en_grid(g, "fila", "Vanos", "Ayuda", &r.marcado, &r.entero, 0, 99, 4,
                                                       fila_grid, columna_grid, &r.check, e);
         }),
         E::entero, false, false},
        {"negrita_editulong_u", entero([](Panel_t* g, Fila& r, EditULong_t** e) {
             pnpanel_anade_check_negrita_con_editulong_en_grid_u(g, "fila", u"Vanos", u"Ayuda", &r.marcado, &r.entero,
                                                                 0, 99, 4, fila_grid, columna_grid, &r.check, e);
         }),
         E::entero, true, false},
        {"negrita_editulong", entero([](Panel_t* g, Fila& r, EditULong_t** e) {
             pnpanel_anade_check_negrita_con_editulong_en_grid(g, "fila", "Vanos", "Ayuda", &r.marcado, &r.entero, 0,
                                                               99, 4, fila_grid, columna_grid, &r.check, e);
         }),
         E::entero, true, false},
        {"editdouble_u", real([](Panel_t* g, Fila& r, EditDouble_t** e) {
             pnpanel_anade_check_con_editdouble_en_grid_u(g, "fila", u"Luz", u"Ayuda", &r.marcado, &r.real, 0.0, 50.0,
                                                          0.01, vk_unidad::metros, 6, fila_grid, columna_grid, &r.check,
                                                          e);
         }),
         E::real, false, false},
        {"editdouble", real([](Panel_t* g, Fila& r, EditDouble_t** e) {
             pnpanel_anade_check_con_editdouble_en_grid(g, "fila", "Luz", "Ayuda", &r.marcado, &r.real, 0.0, 50.0, 0.01,
                                                        vk_unidad::metros, 6, fila_grid, columna_grid, &r.check, e);
         }),
         E::real, false, false},
        {"editdouble_ocultado_edit", real([](Panel_t* g, Fila& r, EditDouble_t** e) {
             pnpanel_anade_check_con_editdouble_en_grid_ocultado_edit(g, "fila", "Luz", "Ayuda", &r.marcado, &r.real,
                                                                      0.0, 50.0, 0.01, vk_unidad::metros, 6, fila_grid,
                                                                      columna_grid, &r.check, e);
         }),
         E::real, false, true},
        {"editdouble_defecto_ocultado_edit_u", real([](Panel_t* g, Fila& r, EditDouble_t** e) {
             pnpanel_anade_check_con_editdouble_defecto_en_grid_ocultado_edit_u(
                 g, "fila", u"Luz", u"Ayuda", &r.marcado, CIERTO, nullptr, &r.real, 7.0, nullptr, 0.0, 50.0, 0.01,
                 vk_unidad::metros, 6, fila_grid, columna_grid, &r.check, e);
         }),
         E::real, false, true},
        {"editdouble_defecto_ocultado_edit", real([](Panel_t* g, Fila& r, EditDouble_t** e) {
             pnpanel_anade_check_con_editdouble_defecto_en_grid_ocultado_edit(
                 g, "fila", "Luz", "Ayuda", &r.marcado, CIERTO, nullptr, &r.real, 7.0, nullptr, 0.0, 50.0, 0.01,
                 vk_unidad::metros, 6, fila_grid, columna_grid, &r.check, e);
         }),
         E::real, false, true},
        {"edittext_ocultando_edit",
         [](Panel_t* g, Fila& r) {
             EditText_t* e = nullptr;
             pnpanel_anade_check_con_edittext_en_grid_ocultando_edit(g, "fila", "Nombre", "Ayuda", &r.marcado, &r.texto,
                                                                     12, fila_grid, columna_grid, &r.check, &e);
             r.edit = edittext_getComp(e);
         },
         E::texto, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Fila r;
        r.texto = cad_copia_cadena("viejo");
        Panel_t* grid = panel_creaConDisposicion("grid", dispcaja_creaGrid(2, 3));
        c.anade(grid, r);
        ASSERT_NE(r.check, nullptr);
        ASSERT_NE(r.edit, nullptr);
        EXPECT_EQ(vktest::utf8(comp_getAyuda_u(r.check)), "Ayuda");
        vktest::run_dialog(grid, [&](vktest::User& u) {
            QWidget* check = vk_host_widget(r.check);
            QWidget* edit = vk_host_widget(r.edit);
            EXPECT_EQ(check->font().bold(), c.negrita);
            if (c.oculta) {
                EXPECT_FALSE(edit->isVisible());
            } else {
                EXPECT_FALSE(edit->isEnabled());
            }
            comp_provocaClickSimulado(r.check);
            EXPECT_TRUE(edit->isVisible());
            EXPECT_TRUE(edit->isEnabled());
            // The check opens the row, its edit follows in the next column.
            const QRect rc = en_ventana(check), re = en_ventana(edit);
            EXPECT_LT(rc.right(), re.left());
            EXPECT_LT(rc.top(), re.bottom());
            EXPECT_GT(rc.bottom(), re.top());
            switch (c.edit) {
            case Edit::entero: comp_setTexto_u(r.edit, u"12"); break;
            case Edit::real: comp_setTexto_u(r.edit, u"6.5"); break;
            case Edit::texto: comp_setTexto_u(r.edit, u"nuevo"); break;
            }
            u.press_ok();
        });
        EXPECT_EQ(r.marcado, CIERTO);
        switch (c.edit) {
        case Edit::entero: EXPECT_EQ(r.entero, 12u); break;
        case Edit::real: EXPECT_DOUBLE_EQ(r.real, 6.5); break;
        case Edit::texto: EXPECT_STREQ(r.texto, "nuevo"); break;
        }
        qzarstr_destruye(&r.texto);
    }
}

} // namespace
