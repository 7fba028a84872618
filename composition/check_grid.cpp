// Rows of a caller's grid made of a bound check and the bound edit it
// governs, with the unit's symbol after a double edit.
#include "composition/pnpanel_checks.h"
#include "composition/pnpanel_interno.h"
#include "support/check.h"
#include "support/text.h"

#include "vormika/pnpanel.h"

#include "platform/fundal.h"
#include "platform/velkit/check.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/edit.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/sttext.h"

using namespace vk::pnpanel;

// Puts a check and the edit it governs side by side in a grid that the caller already has. The
// public functions are thin: they turn narrow text into wide text where needed, choose bold,
// defaults or the way the edit reacts, and call fila_ulong or fila_double; the text edit builds
// its row itself. All the rows end in pon_fila, which places the components from the given column
// to the right and ties the edit, and the unit if there is one, to the check. The created check
// and edit are then handed back through optional output pointers.
VK_MODULO(vk_modulo_pnpanel)

namespace {

using namespace pnpanel_visibilidad;

// All that pon_fila needs to place and tie one row. It is filled by position in braces, so a
// change in the order of the fields must be carried to each of those lists.
struct FilaCheckEdit
{
    Panel_t* grid;
    uint32_t fila;
    // Column of the check; the edit and the unit take the ones that follow. With columna 2 the
    // check is in 2, the edit in 3 and the unit in 4, so the caller's grid must be wide enough.
    uint32_t columna;
    Componente_t* check;
    Componente_t* edit;
    Componente_t* unidad; // or null
    // One mode for the whole row, so that the edit and its unit react to the check in the same
    // way.
    pnpanel_tipo_visibilidad_check_edit_t tipo;
};

// Expects check and edit to be created already, since it uses both without testing them. Only the
// unit may be null.
void pon_fila(const FilaCheckEdit& f)
{
    panel_anadeEnGrid(f.grid, f.fila, f.columna, f.check);
    panel_anadeEnGrid(f.grid, f.fila, f.columna + 1, f.edit);
    pnpanel_asocia_comp_a_check(f.check, f.edit, f.tipo);
    // Without a unit the row takes two columns and columna + 2 is left untouched, free for the
    // caller.
    if (f.unidad != nullptr) {
        panel_anadeEnGrid(f.grid, f.fila, f.columna + 2, f.unidad);
        // The unit is tied to the check as well; otherwise its symbol would stay as it was while
        // the edit next to it changed.
        pnpanel_asocia_comp_a_check(f.check, f.unidad, f.tipo);
    }
}

// Sets the help only when there is text to show, and returns the same check so that the call can
// wrap its creation.
Componente_t* check_con_ayuda(Componente_t* check, const WCHAR* ayuda)
{
    if (widestr_nousar_hay_texto(ayuda) == CIERTO)
        comp_setAyuda_u(check, ayuda);
    return check;
}

// Writes an output only if the caller asked for it. A template because the outputs are pointers to
// components and to several kinds of edit.
template <class T>
void devuelve(T** salida, T* valor)
{
    if (salida != nullptr)
        *salida = valor;
}

// Row for a whole number, without a unit symbol, so it fills two columns. The same texto labels
// the check and is passed to the edit.
void fila_ulong(Panel_t* panel, const char* nombre, const WCHAR* texto, const WCHAR* ayuda, qzbool* valor_check,
                uint32_t* valor, uint32_t minimo, uint32_t maximo, uint16_t ancho, uint32_t fila, uint32_t columna,
                Componente_t** check_out, EditULong_t** edit_out, bool negrita)
{
    // Both variables are required before any component is created, so a failed test leaves the
    // grid as it was.
    REQUIRE_NOT_NULL(valor_check);
    REQUIRE_NOT_NULL(valor);
    Componente_t* check = check_con_ayuda(nousar_check_crea_u(nombre, texto, valor_check), ayuda);
    // The check travels as a component, so check_getCheck gets the check itself out of it before
    // the bold is set.
    if (negrita)
        check_setNegrita(check_getCheck(check), CIERTO);
    EditULong_t* edit = nousar_editulon_crea_u(nombre, valor, minimo, maximo, 1, VK_SIN_UNIDAD, texto, ancho);
    // The null stands for no unit label, in step with the VK_SIN_UNIDAD given to the edit above.
    pon_fila({panel, fila, columna, check, editulon_getComp(edit), nullptr, activo_si_marcado});
    devuelve(check_out, check);
    devuelve(edit_out, edit);
}

// Optional defaults for a double row. An empty {} leaves con_defecto false, and then the other
// fields are not read. Designated initializers need the fields in this order, so moving one means
// changing the callers too.
struct DobleDefecto
{
    bool con_defecto = false;
    qzbool check_defecto = FALSO;
    // Kept apart from check_defecto: that one is the default value, this one points to a state
    // held by the caller.
    qzbool* check_estado_defecto = nullptr;
    double valor_defecto = 0;
    double* edit_estado_defecto = nullptr;
};

// Row for a double, with or without defaults. Check and edit are always created in the same style,
// since both choices below depend on d.con_defecto.
void fila_double(Panel_t* panel, const char* nombre, const WCHAR* texto, const WCHAR* ayuda, qzbool* valor_check,
                 double* valor, double minimo, double maximo, double precision, uint32_t unidad, uint16_t ancho,
                 uint32_t fila, uint32_t columna, Componente_t** check_out, EditDouble_t** edit_out,
                 pnpanel_tipo_visibilidad_check_edit_t tipo, const DobleDefecto& d)
{
    // Only rows without defaults require both variables here; with defaults the pointers go
    // straight to the creating functions.
    if (!d.con_defecto) {
        REQUIRE_NOT_NULL(valor_check);
        REQUIRE_NOT_NULL(valor);
    }
    Componente_t* check = d.con_defecto ? nousar_check_creaConValorDefecto_u(nombre, texto, valor_check,
                                                                             d.check_defecto, d.check_estado_defecto)
                                        : nousar_check_crea_u(nombre, texto, valor_check);
    // The result can be ignored, because it is the same check that was passed in.
    check_con_ayuda(check, ayuda);
    EditDouble_t* edit =
        d.con_defecto ? nousar_editdoub_creaConValorDefecto_u(nombre, valor, d.valor_defecto, minimo, maximo, precision,
                                                              unidad, texto, ancho, d.edit_estado_defecto)
                      : editdoub_nousar_crea_u(nombre, valor, minimo, maximo, precision, unidad, texto, ancho);
    // The label is created for whatever unidad says, so a double row uses three columns. The same
    // unidad goes to the edit, which keeps symbol and value in agreement.
    pon_fila({panel, fila, columna, check, editdoub_getComp(edit),
              sttext_crea_u(cnv_strextunids(unidad), vk_justifica::izquierda), tipo});
    devuelve(check_out, check);
    devuelve(edit_out, edit);
}

} // namespace

void pnpanel_anade_check_con_editulong_en_grid_u(Panel_t* panel, const char* nombre, const WCHAR* texto,
                                                 const WCHAR* ayuda, qzbool* valor_check, uint32_t* valor,
                                                 uint32_t minimo, uint32_t maximo, uint16_t ancho, uint32_t fila,
                                                 uint32_t columna, Componente_t** check, EditULong_t** edit)
{
    fila_ulong(panel, nombre, texto, ayuda, valor_check, valor, minimo, maximo, ancho, fila, columna, check, edit,
               false);
}

// The vk::Wide temporaries last until the whole call has finished, so the converted texts are
// there all the time fila_ulong runs, but not after it.
void pnpanel_anade_check_con_editulong_en_grid(Panel_t* panel, const char* nombre, const char* texto, const char* ayuda,
                                               qzbool* valor_check, uint32_t* valor, uint32_t minimo, uint32_t maximo,
                                               uint16_t ancho, uint32_t fila, uint32_t columna, Componente_t** check,
                                               EditULong_t** edit)
{
    fila_ulong(panel, nombre, vk::Wide{texto}, vk::Wide{ayuda}, valor_check, valor, minimo, maximo, ancho, fila,
               columna, check, edit, false);
}

// Differs from the plain version only in the last argument, which makes the check bold.
void pnpanel_anade_check_negrita_con_editulong_en_grid_u(Panel_t* panel, const char* nombre, const WCHAR* texto,
                                                         const WCHAR* ayuda, qzbool* valor_check, uint32_t* valor,
                                                         uint32_t minimo, uint32_t maximo, uint16_t ancho,
                                                         uint32_t fila, uint32_t columna, Componente_t** check,
                                                         EditULong_t** edit)
{
    fila_ulong(panel, nombre, texto, ayuda, valor_check, valor, minimo, maximo, ancho, fila, columna, check, edit,
               true);
}

void pnpanel_anade_check_negrita_con_editulong_en_grid(Panel_t* panel, const char* nombre, const char* texto,
                                                       const char* ayuda, qzbool* valor_check, uint32_t* valor,
                                                       uint32_t minimo, uint32_t maximo, uint16_t ancho, uint32_t fila,
                                                       uint32_t columna, Componente_t** check, EditULong_t** edit)
{
    fila_ulong(panel, nombre, vk::Wide{texto}, vk::Wide{ayuda}, valor_check, valor, minimo, maximo, ancho, fila,
               columna, check, edit, true);
}

// The empty braces mean no defaults, so valor_check and valor must not be null.
void pnpanel_anade_check_con_editdouble_en_grid_u(Panel_t* panel, const char* nombre, const WCHAR* texto,
                                                  const WCHAR* ayuda, qzbool* valor_check, double* valor, double minimo,
                                                  double maximo, double precision, uint32_t unidad, uint16_t ancho,
                                                  uint32_t fila, uint32_t columna, Componente_t** check,
                                                  EditDouble_t** edit)
{
    fila_double(panel, nombre, texto, ayuda, valor_check, valor, minimo, maximo, precision, unidad, ancho, fila,
                columna, check, edit, activo_si_marcado, {});
}

// Converts the two texts and leaves the rest to the wide version, so that a change there reaches
// both. The name stays narrow.
void pnpanel_anade_check_con_editdouble_en_grid(Panel_t* panel, const char* nombre, const char* texto,
                                                const char* ayuda, qzbool* valor_check, double* valor, double minimo,
                                                double maximo, double precision, uint32_t unidad, uint16_t ancho,
                                                uint32_t fila, uint32_t columna, Componente_t** check,
                                                EditDouble_t** edit)
{
    pnpanel_anade_check_con_editdouble_en_grid_u(panel, nombre, vk::Wide{texto}, vk::Wide{ayuda}, valor_check, valor,
                                                 minimo, maximo, precision, unidad, ancho, fila, columna, check, edit);
}

// Same row as the plain double version, but tied with visible_si_marcado in place of
// activo_si_marcado, for the edit and the unit alike.
void pnpanel_anade_check_con_editdouble_en_grid_ocultado_edit_u(Panel_t* panel, const char* nombre, const WCHAR* texto,
                                                                const WCHAR* ayuda, qzbool* valor_check, double* valor,
                                                                double minimo, double maximo, double precision,
                                                                uint32_t unidad, uint16_t ancho, uint32_t fila,
                                                                uint32_t columna, Componente_t** check,
                                                                EditDouble_t** edit)
{
    fila_double(panel, nombre, texto, ayuda, valor_check, valor, minimo, maximo, precision, unidad, ancho, fila,
                columna, check, edit, visible_si_marcado, {});
}

void pnpanel_anade_check_con_editdouble_en_grid_ocultado_edit(Panel_t* panel, const char* nombre, const char* texto,
                                                              const char* ayuda, qzbool* valor_check, double* valor,
                                                              double minimo, double maximo, double precision,
                                                              uint32_t unidad, uint16_t ancho, uint32_t fila,
                                                              uint32_t columna, Componente_t** check,
                                                              EditDouble_t** edit)
{
    pnpanel_anade_check_con_editdouble_en_grid_ocultado_edit_u(panel, nombre, vk::Wide{texto}, vk::Wide{ayuda},
                                                               valor_check, valor, minimo, maximo, precision, unidad,
                                                               ancho, fila, columna, check, edit);
}

// Take care with the argument order: valor_check and check_estado_defecto have the same type, and
// so do valor and edit_estado_defecto, so swapping them would compile.
void pnpanel_anade_check_con_editdouble_defecto_en_grid_ocultado_edit_u(
    Panel_t* panel, const char* nombre, const WCHAR* texto, const WCHAR* ayuda, qzbool* valor_check,
    qzbool check_defecto, qzbool* check_estado_defecto, double* valor, double valor_defecto,
    double* edit_estado_defecto, double minimo, double maximo, double precision, uint32_t unidad, uint16_t ancho,
    uint32_t fila, uint32_t columna, Componente_t** check, EditDouble_t** edit)
{
    // Setting con_defecto is what makes the other four values count; without it fila_double would
    // ignore them.
    fila_double(panel, nombre, texto, ayuda, valor_check, valor, minimo, maximo, precision, unidad, ancho, fila,
                columna, check, edit, visible_si_marcado,
                {.con_defecto = true,
                 .check_defecto = check_defecto,
                 .check_estado_defecto = check_estado_defecto,
                 .valor_defecto = valor_defecto,
                 .edit_estado_defecto = edit_estado_defecto});
}

void pnpanel_anade_check_con_editdouble_defecto_en_grid_ocultado_edit(
    Panel_t* panel, const char* nombre, const char* texto, const char* ayuda, qzbool* valor_check, qzbool check_defecto,
    qzbool* check_estado_defecto, double* valor, double valor_defecto, double* edit_estado_defecto, double minimo,
    double maximo, double precision, uint32_t unidad, uint16_t ancho, uint32_t fila, uint32_t columna,
    Componente_t** check, EditDouble_t** edit)
{
    pnpanel_anade_check_con_editdouble_defecto_en_grid_ocultado_edit_u(
        panel, nombre, vk::Wide{texto}, vk::Wide{ayuda}, valor_check, check_defecto, check_estado_defecto, valor,
        valor_defecto, edit_estado_defecto, minimo, maximo, precision, unidad, ancho, fila, columna, check, edit);
}

// The text row does not use the shared number helpers: it works with narrow text throughout and
// takes the address of the caller's string pointer. It has no unit, so it fills two columns.
void pnpanel_anade_check_con_edittext_en_grid_ocultando_edit(Panel_t* panel, const char* nombre, const char* texto,
                                                             const char* ayuda, qzbool* valor_check, char** valor,
                                                             uint16_t ancho, uint32_t fila, uint32_t columna,
                                                             Componente_t** check, EditText_t** edit)
{
    REQUIRE_NOT_NULL(valor_check);
    REQUIRE_NOT_NULL(valor);
    Componente_t* c = nousar_check_crea(nombre, texto, valor_check);
    // The pointer is tested before its first character is read. Null and empty help are treated
    // alike: no help is set.
    if (ayuda != nullptr && ayuda[0] != 0)
        comp_setAyuda(c, ayuda);
    EditText_t* e = nousar_edittext_creaConDato(nombre, valor, ancho);
    pon_fila({panel, fila, columna, c, edittext_getComp(e), nullptr, visible_si_marcado});
    devuelve(check, c);
    devuelve(edit, e);
}
