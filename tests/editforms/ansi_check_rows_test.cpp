// The check rows taking ANSI texts, each through its own export: the check
// shows the text it was given, its value edit sits beside or below it as the
// name says, and OK writes the check and the value.
#include "host/driver_hooks.h"
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "composition/pnpanel_checks.h"

#include "vormika/pnpanel.h"

#include "platform/velkit.h"

#include <QAbstractButton>
#include <QRect>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace {

class AnsiCheckRows : public vktest::Fixture
{
};

// What one row under test works on. The export receives the addresses of marcado and of entero or
// real, and OK writes through them, so the object has to stay in place from crea until the dialog
// has closed.
struct Fila
{
    // The starting values differ from the expected ones, FALSO against CIERTO and 2 or 1.5 against
    // 7, so a row that writes nothing back fails the test.
    qzbool marcado = FALSO;
    uint32_t entero = 2;
    double real = 1.5;
    // Filled in by the export itself through its out parameter, so the test reaches the check
    // without a search by name.
    Componente_t* check = nullptr;
    Componente_t* edit = nullptr; // null for a check alone
};

// Where the value edit must lie relative to the check; ninguno also states that the row has no
// edit.
enum class Sitio { ninguno, derecha, abajo };

// One export and what is expected of it. The flag real tells which variable its edit writes,
// Fila::real or Fila::entero, and counts only when sitio is not ninguno.
struct Caso
{
    const char* nombre;
    // Builds the row on the given Fila and leaves the components to inspect in its check and edit.
    std::function<i_edit_t*(Fila&)> crea;
    bool negrita;
    Sitio sitio;
    bool real;
};

// Check and edit may have different parents, so their own positions cannot be compared; both are
// mapped to the window's coordinates first.
QRect en_ventana(QWidget* w)
{
    return {w->mapTo(w->window(), QPoint(0, 0)), w->size()};
}

// The edit can be used only while its check is ticked, which the test observes before and after
// the click.
constexpr uint32_t activo = pnpanel_visibilidad::activo_si_marcado;

// Serves both kinds of edit, as each has its own function to get the component. Call it after the
// export, since that is what fills e.
template <class E, class G>
void guarda(Fila& f, E* e, G get)
{
    f.edit = get(e);
}

// Runs each export through the same steps: build the row, show it in a form, compare text, font
// and places, tick the check, type a value, press OK and read the variables.
TEST_F(AnsiCheckRows, EachShowsItsTextPlacesItsEditAndWritesOnOk)
{
    using S = Sitio;
    const std::vector<Caso> casos = {
        {"check", [](Fila& f) { return pnpanel_ed_check("c", "Con valor", &f.marcado, &f.check); }, false, S::ninguno,
         false},
        {"check_negrita", [](Fila& f) { return pnpanel_ed_check_negrita("c", "Con valor", &f.marcado, &f.check); },
         true, S::ninguno, false},
        {"check_con_linea",
         [](Fila& f) { return pnpanel_ed_check_con_linea("c", "Con valor", &f.marcado, 1, &f.check); }, false,
         S::ninguno, false},
        {"check_negrita_con_linea",
         [](Fila& f) { return pnpanel_ed_check_negrita_con_linea("c", "Con valor", &f.marcado, 1, &f.check); }, true,
         S::ninguno, false},
        {"check_suelto", [](Fila& f) { return pnpanel_ed_check_suelto("c", "Con valor", &f.marcado, &f.check); }, false,
         S::ninguno, false},
        {"check_y_ulong",
         [](Fila& f) {
             EditULong_t* e = nullptr;
             // The row is kept in r because e has no value until the export returns; only then can
             // guarda take the component from it.
             i_edit_t* r =
                 pnpanel_ed_check_y_ulong("c", "Con valor", &f.marcado, activo, &f.check, &f.entero, 0, 99, &e);
             guarda(f, e, editulon_getComp);
             return r;
         },
         false, S::derecha, false},
        {"check_y_ulong_abajo",
         [](Fila& f) {
             EditULong_t* e = nullptr;
             i_edit_t* r = pnpanel_ed_check_y_ulong_abajo("c", "Con valor", &f.marcado, activo, &f.check, "Cantidad",
                                                          &f.entero, 0, 99, &e);
             guarda(f, e, editulon_getComp);
             return r;
         },
         false, S::abajo, false},
        {"check_y_ulong_con_texto_unidades",
         [](Fila& f) {
             EditULong_t* e = nullptr;
             i_edit_t* r = pnpanel_ed_check_y_ulong_con_texto_unidades("c", "Con valor", &f.marcado, activo, &f.check,
                                                                       &f.entero, 0, 99, "uds", &e);
             guarda(f, e, editulon_getComp);
             return r;
         },
         false, S::derecha, false},
        {"check_y_double",
         [](Fila& f) {
             EditDouble_t* e = nullptr;
             i_edit_t* r = pnpanel_ed_check_y_double("c", "Con valor", &f.marcado, activo, &f.check, &f.real, 0, 99,
                                                     VK_SIN_UNIDAD, 0.1, &e);
             guarda(f, e, editdoub_getComp);
             return r;
         },
         false, S::derecha, true},
        {"check_y_double_derecha",
         [](Fila& f) {
             EditDouble_t* e = nullptr;
             i_edit_t* r = pnpanel_ed_check_y_double_derecha("c", "Con valor", &f.marcado, activo, &f.check, "Luz",
                                                             &f.real, 0, 99, VK_SIN_UNIDAD, 0.1, &e);
             guarda(f, e, editdoub_getComp);
             return r;
         },
         false, S::derecha, true},
        {"check_y_double_abajo",
         [](Fila& f) {
             EditDouble_t* e = nullptr;
             i_edit_t* r = pnpanel_ed_check_y_double_abajo("c", "Con valor", &f.marcado, activo, &f.check, "Luz",
                                                           &f.real, 0, 99, VK_SIN_UNIDAD, 0.1, &e);
             guarda(f, e, editdoub_getComp);
             return r;
         },
         false, S::abajo, true},
        {"check_y_double_sinconv",
         [](Fila& f) {
             EditDouble_t* e = nullptr;
             // The units are given as plain text here, and a typed 7 is expected back as 7.0.
             i_edit_t* r = pnpanel_ed_check_y_double_sinconv("c", "Con valor", &f.marcado, activo, &f.check, &f.real, 0,
                                                             99, "kN", 0.1, &e);
             guarda(f, e, editdoub_getComp);
             return r;
         },
         false, S::derecha, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Fresh for each case, so no value or pointer is carried over from the row before.
        Fila f;
        uint32_t otro = 0;
        i_edit_t* fila = c.crea(f);
        ASSERT_NE(f.check, nullptr);
        // Holds the table to its exports: an edit exists exactly when the case names a place for
        // it. The later steps test f.edit alone and rely on this.
        ASSERT_EQ(f.edit != nullptr, c.sitio != Sitio::ninguno);
        // The form takes two rows, so a plain numeric one fills the second place; its variable is
        // not examined.
        Panel_t* forma =
            pnpanel_crea_en_vertical_edits_2("forma", fila, pnpanel_ed_ulong_u("otro", u"Otro", &otro, 0, 9, nullptr));
        vktest::run_dialog(forma, [&](vktest::User& u) {
            auto* check = qobject_cast<QAbstractButton*>(vk_host_widget(f.check));
            // A fatal assertion here leaves only the script, as it returns from the lambda and not
            // from the test.
            ASSERT_NE(check, nullptr);
            EXPECT_EQ(check->text().toStdString(), "Con valor");
            EXPECT_EQ(check->font().bold(), c.negrita);
            if (f.edit != nullptr) {
                QWidget* edit = vk_host_widget(f.edit);
                // Holds because marcado starts as FALSO, so the dialog opens with the check
                // unticked.
                EXPECT_FALSE(edit->isEnabled()) << "the unticked check disables its value";
                const QRect rc = en_ventana(check), re = en_ventana(edit);
                if (c.sitio == Sitio::abajo) {
                    // QRect::bottom() is the last row of pixels inside the rectangle, so a
                    // strictly greater top means that the two do not share a row.
                    EXPECT_GT(re.top(), rc.bottom());
                } else {
                    EXPECT_GT(re.left(), rc.right());
                }
            }
            // The click has to come before the text is set: it enables the edit and makes the
            // check CIERTO on OK.
            check->click();
            if (f.edit != nullptr) {
                EXPECT_TRUE(vk_host_widget(f.edit)->isEnabled());
                // 7 lies within the 0 to 99 of the numeric edits and reads the same as an integer
                // and as a double.
                comp_setTexto_u(f.edit, u"7");
            }
            u.press_ok();
        });
        EXPECT_EQ(f.marcado, CIERTO);
        // Only the variable tied to the row's edit is compared; rows with a check alone end at
        // marcado.
        if (c.sitio != Sitio::ninguno && c.real) {
            EXPECT_DOUBLE_EQ(f.real, 7.0);
        } else if (c.sitio != Sitio::ninguno) {
            EXPECT_EQ(f.entero, 7u);
        }
    }
}

} // namespace
