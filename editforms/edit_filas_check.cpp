// Check rows: checks alone, with a value beside or below them, with an edit
// button or with a panel; and static texts with a button or a panel.
#include "editforms/edit_interno.h"
#include "support/check.h"
#include "support/text.h"

#include "platform/velkit/boton.h"
#include "platform/velkit/check.h"
#include "platform/velkit/edit.h"

// Builds form rows that start with a check or a static text and may carry a value, a button or a
// panel. Public functions gather their variations in small option structs or helper arguments, and
// a few internal builders do the work: every check row passes through pnpanel_crea_ed_check, after
// which the second part is filled into the same i_edit_t. The narrow functions convert their texts
// with Wide and end in the wide path. A check row without a text is refused with nullptr, so the
// second part is filled only once the row is known to exist.
VK_MODULO(vk_modulo_edit)

using namespace vk::edit;

using vk::Wide;

namespace {

namespace tipo_linea_titulo {
inline constexpr uint32_t ninguna = 0;
} // namespace tipo_linea_titulo

// The defaults describe a plain check, so each caller names only what differs. Designated
// initializers must follow the order of declaration; reordering these fields breaks the callers
// that name several of them.
struct OpcionesCheck
{
    uint32_t tipo = i_EDIT_CHECK;
    qzbool negrita = FALSO;
    uint32_t tipo_linea_titulo = tipo_linea_titulo::ninguna;
    // The one option that starts switched on; pnpanel_ed_check_sin_alineacion_completa_u is the
    // caller that turns it off.
    qzbool alineacion_completa = CIERTO;
    pnpanel_tipo_visibilidad_check_edit_t tipo_visibilidad = 0;
    // Matters for rows with a second part: next to the check by default, or below it when the
    // caller says so.
    uint32_t posicion_edit = i_posicion_edit::junto;
    /// A check with a default value: the default, and the address of the
    /// program-level variable (may be null).
    bool con_defecto = false;
    qzbool valor_defecto = FALSO;
    qzbool* estado_defecto = nullptr;
};

// Creates the row of the requested kind, fills its check data, and then creates the check
// component itself. It knows nothing of a value, button or panel; whoever asks for such a kind
// must fill that part afterwards.
i_edit_t* pnpanel_crea_ed_check(const char* nombre, const WCHAR* texto, qzbool* valor_check, Componente_t** out_check,
                                const OpcionesCheck& o)
{
    // Checked before anything is created, so a null text leaves no half-made row or component
    // behind. It is also why the callers that add a second part test the row for nullptr first.
    REQUIRE_NOT_NULL_OR(texto, nullptr);
    i_edit_t* edit = crea_edit(o.tipo);
    auto& c = edit->entidad_ed_check;
    c.texto_check.reset(vk::copy_or_null(texto));
    c.tipo_linea_titulo = o.tipo_linea_titulo;
    c.alineacion_completa = o.alineacion_completa;
    // The row keeps the address of the caller's variable, and the check component receives the
    // same address below. The variable must therefore outlive the form, so a local of a function
    // that returns earlier will not do.
    c.valor = valor_check;
    c.tipo_visibilidad_edcomponentes2 = o.tipo_visibilidad;
    c.posicion_edit = o.posicion_edit;
    edit->en_negrita_titulo = o.negrita;
    // Default value and state address are passed on only when con_defecto is set. Without it a
    // valor_defecto in the options has no effect.
    c.comp_check = o.con_defecto ? nousar_check_creaConValorDefecto_u(nombre, texto, valor_check, o.valor_defecto,
                                                                      o.estado_defecto)
                                 : nousar_check_crea_u(nombre, texto, valor_check);
    // The caller may pass null if it does not need the component. When the text was null this
    // point is not reached and the caller's pointer is left untouched.
    if (out_check != nullptr)
        *out_check = c.comp_check;
    return edit;
}

// The check of a row with a value, by the value's kind.
i_edit_t* crea_check_con_valor(uint32_t tipo, const char* nombre, const WCHAR* texto, qzbool* valor_check,
                               pnpanel_tipo_visibilidad_check_edit_t visibilidad, Componente_t** out_check,
                               uint32_t posicion)
{
    // Bold, title line, full alignment and default value keep their defaults here. A row with a
    // value that needs one of them has to call pnpanel_crea_ed_check directly, as the panel row
    // with a default value does.
    return pnpanel_crea_ed_check(nombre, texto, valor_check, out_check,
                                 {.tipo = tipo, .tipo_visibilidad = visibilidad, .posicion_edit = posicion});
}

} // namespace

i_edit_t* pnpanel_ed_check_u(const char* nombre, const WCHAR* texto, qzbool* valor_check, Componente_t** out_check)
{
    return pnpanel_crea_ed_check(nombre, texto, valor_check, out_check, {});
}

i_edit_t* pnpanel_ed_check_negrita_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                     Componente_t** out_check)
{
    return pnpanel_crea_ed_check(nombre, texto, valor_check, out_check, {.negrita = CIERTO});
}

// The line type is stored as given, with no range check; tipo_linea_titulo::ninguna gives the same
// row as pnpanel_ed_check_u.
i_edit_t* pnpanel_ed_check_con_linea_u(const char* nombre, const WCHAR* texto, qzbool* valor_check, uint32_t tipo_linea,
                                       Componente_t** out_check)
{
    return pnpanel_crea_ed_check(nombre, texto, valor_check, out_check, {.tipo_linea_titulo = tipo_linea});
}

i_edit_t* pnpanel_ed_check_negrita_con_linea_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                               uint32_t tipo_linea, Componente_t** out_check)
{
    return pnpanel_crea_ed_check(nombre, texto, valor_check, out_check,
                                 {.negrita = CIERTO, .tipo_linea_titulo = tipo_linea});
}

i_edit_t* pnpanel_ed_check_sin_alineacion_completa_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                                     Componente_t** out_check)
{
    return pnpanel_crea_ed_check(nombre, texto, valor_check, out_check, {.alineacion_completa = FALSO});
}

// Differs from pnpanel_ed_check_u only in the kind of row. Text, variable and component are filled
// in exactly the same way.
i_edit_t* pnpanel_ed_check_suelto_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                    Componente_t** out_check)
{
    return pnpanel_crea_ed_check(nombre, texto, valor_check, out_check, {.tipo = i_EDIT_CHECK_SUELTO});
}

// valor_defecto and estado_defecto are used together with con_defecto, which selects the other way
// of creating the component. Forgetting that flag would give an ordinary check and drop both
// without a message.
i_edit_t* pnpanel_ed_check_con_valor_defecto_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                               qzbool valor_defecto, qzbool* estado_defecto, Componente_t** out_check)
{
    return pnpanel_crea_ed_check(
        nombre, texto, valor_check, out_check,
        {.con_defecto = true, .valor_defecto = valor_defecto, .estado_defecto = estado_defecto});
}

i_edit_t* pnpanel_ed_check(const char* nombre, const char* texto, qzbool* valor_check, Componente_t** out_check)
{
    // The converted text lives only until this statement ends, which is enough because the row
    // keeps its text in texto_check and not through this pointer. The other narrow functions rely
    // on the same thing.
    return pnpanel_ed_check_u(nombre, Wide{texto}, valor_check, out_check);
}

i_edit_t* pnpanel_ed_check_negrita(const char* nombre, const char* texto, qzbool* valor_check, Componente_t** out_check)
{
    return pnpanel_ed_check_negrita_u(nombre, Wide{texto}, valor_check, out_check);
}

i_edit_t* pnpanel_ed_check_con_linea(const char* nombre, const char* texto, qzbool* valor_check, uint32_t tipo_linea,
                                     Componente_t** out_check)
{
    return pnpanel_ed_check_con_linea_u(nombre, Wide{texto}, valor_check, tipo_linea, out_check);
}

i_edit_t* pnpanel_ed_check_negrita_con_linea(const char* nombre, const char* texto, qzbool* valor_check,
                                             uint32_t tipo_linea, Componente_t** out_check)
{
    return pnpanel_ed_check_negrita_con_linea_u(nombre, Wide{texto}, valor_check, tipo_linea, out_check);
}

i_edit_t* pnpanel_ed_check_suelto(const char* nombre, const char* texto, qzbool* valor_check, Componente_t** out_check)
{
    return pnpanel_ed_check_suelto_u(nombre, Wide{texto}, valor_check, out_check);
}

// Checks with a value. The value's own title is required: the check's text
// or the caller's title.

i_edit_t* pnpanel_ed_check_y_texto_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                     pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                     WCHAR** valor, uint16_t num_caracteres, EditText_t** out)
{
    // The check's text serves as the title of the value too. A null text needs no test here, since
    // the check builder refuses it and the nullptr is passed on.
    i_edit_t* edit =
        crea_check_con_valor(i_EDIT_CHECK_Y_TEXTO, nombre, texto, valor_check, tipo, out_check, i_posicion_edit::junto);
    if (edit != nullptr)
        rellena_texto(edit, nombre, texto, valor, num_caracteres, out);
    return edit;
}

// The value goes below the check and has a title of its own, so two texts are needed: texto for
// the check and titulo for the value.
i_edit_t* pnpanel_ed_check_y_texto_abajo_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                           pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                           const WCHAR* titulo, WCHAR** valor, uint16_t num_caracteres,
                                           EditText_t** out)
{
    // Tested before the check is made. Testing later would leave a created check row with no value
    // to go with it.
    REQUIRE_NOT_NULL_OR(titulo, nullptr);
    i_edit_t* edit = crea_check_con_valor(i_EDIT_CHECK_Y_TEXTO, nombre, texto, valor_check, tipo, out_check,
                                          i_posicion_edit::abajo_dentro);
    if (edit != nullptr)
        rellena_texto(edit, nombre, titulo, valor, num_caracteres, out);
    return edit;
}

namespace {

// Common path of the check rows with a whole number. The position and the title decide the
// variant: beside the check with the check's own text, or below it with another title. The limits
// and the unit text go to rellena_ulong as they come.
i_edit_t* check_y_ulong(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                        pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check, const WCHAR* titulo,
                        uint32_t posicion, uint32_t* valor, uint32_t minimo, uint32_t maximo,
                        const WCHAR* texto_unidades, EditULong_t** out)
{
    REQUIRE_NOT_NULL_OR(titulo, nullptr);
    i_edit_t* edit = crea_check_con_valor(i_EDIT_CHECK_Y_ULONG, nombre, texto, valor_check, tipo, out_check, posicion);
    if (edit != nullptr)
        rellena_ulong(edit, nombre, titulo, valor, minimo, maximo, texto_unidades, out);
    return edit;
}

// Same steps as the whole-number row, but limits, unit and precision arrive packed in a Convers.
// Callers either give a unit to convert or VK_SIN_UNIDAD with a literal unit text.
i_edit_t* check_y_double(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                         pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check, const WCHAR* titulo,
                         uint32_t posicion, double* valor, const Convers& convers, const WCHAR* texto_unidades,
                         EditDouble_t** out)
{
    REQUIRE_NOT_NULL_OR(titulo, nullptr);
    i_edit_t* edit = crea_check_con_valor(i_EDIT_CHECK_Y_DOUBLE, nombre, texto, valor_check, tipo, out_check, posicion);
    // entidad_ed_double is an array, and a check row fills only its first element.
    if (edit != nullptr)
        pnpanel_crea_editdoub_edit(edit->entidad_ed_double[0], nombre, titulo, valor, convers, texto_unidades, out);
    return edit;
}

// Takes the position from the caller like its siblings, but has no limits or units to pass on.
i_edit_t* check_y_fecha(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                        pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check, const WCHAR* titulo,
                        uint32_t posicion, pnpanel_fecha_t* fecha, Componente_t** out)
{
    REQUIRE_NOT_NULL_OR(titulo, nullptr);
    i_edit_t* edit = crea_check_con_valor(i_EDIT_CHECK_Y_FECHA, nombre, texto, valor_check, tipo, out_check, posicion);
    if (edit != nullptr)
        rellena_fecha(edit, nombre, titulo, fecha, FALSO, out);
    return edit;
}

} // namespace

i_edit_t* pnpanel_ed_check_y_ulong_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                     pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                     uint32_t* valor, uint32_t minimo, uint32_t maximo, EditULong_t** out)
{
    // The text goes in twice, as check text and as value title. With texto "Copies", minimo 1 and
    // maximo 99, the row has the check "Copies" and beside it a number from 1 to 99, also titled
    // "Copies" and without unit text.
    return check_y_ulong(nombre, texto, valor_check, tipo, out_check, texto, i_posicion_edit::junto, valor, minimo,
                         maximo, nullptr, out);
}

// Same row as pnpanel_ed_check_y_ulong_u except for the unit text, which is null there.
i_edit_t* pnpanel_ed_check_y_ulong_con_texto_unidades_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                                        pnpanel_tipo_visibilidad_check_edit_t tipo,
                                                        Componente_t** out_check, uint32_t* valor, uint32_t minimo,
                                                        uint32_t maximo, const WCHAR* texto_unidades, EditULong_t** out)
{
    return check_y_ulong(nombre, texto, valor_check, tipo, out_check, texto, i_posicion_edit::junto, valor, minimo,
                         maximo, texto_unidades, out);
}

// Uses abajo_dentro and needs a titulo; a null one gives nullptr before the check is created.
i_edit_t* pnpanel_ed_check_y_ulong_abajo_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                           pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                           const WCHAR* titulo, uint32_t* valor, uint32_t minimo, uint32_t maximo,
                                           EditULong_t** out)
{
    return check_y_ulong(nombre, texto, valor_check, tipo, out_check, titulo, i_posicion_edit::abajo_dentro, valor,
                         minimo, maximo, nullptr, out);
}

i_edit_t* pnpanel_ed_check_y_double_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                      pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                      double* valor, double minimo, double maximo, uint32_t unidad, double precision,
                                      EditDouble_t** out)
{
    // The unit belongs to the Convers and the literal unit text stays null. The variants without
    // conversion do the opposite.
    return check_y_double(nombre, texto, valor_check, tipo, out_check, texto, i_posicion_edit::junto, valor,
                          convers_simple(minimo, maximo, unidad, precision), nullptr, out);
}

// The value still stands beside the check (junto), as in pnpanel_ed_check_y_double_u. What changes
// is that its title is separate from the check's text.
i_edit_t* pnpanel_ed_check_y_double_derecha_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                              pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                              const WCHAR* titulo, double* valor, double minimo, double maximo,
                                              uint32_t unidad, double precision, EditDouble_t** out)
{
    return check_y_double(nombre, texto, valor_check, tipo, out_check, titulo, i_posicion_edit::junto, valor,
                          convers_simple(minimo, maximo, unidad, precision), nullptr, out);
}

// Only the position differs from the derecha variant: abajo_dentro in place of junto.
i_edit_t* pnpanel_ed_check_y_double_abajo_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                            pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                            const WCHAR* titulo, double* valor, double minimo, double maximo,
                                            uint32_t unidad, double precision, EditDouble_t** out)
{
    return check_y_double(nombre, texto, valor_check, tipo, out_check, titulo, i_posicion_edit::abajo_dentro, valor,
                          convers_simple(minimo, maximo, unidad, precision), nullptr, out);
}

i_edit_t* pnpanel_ed_check_y_double_sinconv_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                              pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                              double* valor, double minimo, double maximo, const WCHAR* texto_unidades,
                                              double precision, EditDouble_t** out)
{
    // VK_SIN_UNIDAD goes with the caller's unit text, so the text is passed along as a label and
    // no unit is named for conversion. For a value that must be converted, use the variants that
    // take unidad.
    return check_y_double(nombre, texto, valor_check, tipo, out_check, texto, i_posicion_edit::junto, valor,
                          convers_simple(minimo, maximo, VK_SIN_UNIDAD, precision), texto_unidades, out);
}

// Joins the two variations seen above: a title apart from the check's text, and a unit given as
// text without conversion.
i_edit_t* pnpanel_ed_check_y_double_derecha_sinconv_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                                      pnpanel_tipo_visibilidad_check_edit_t tipo,
                                                      Componente_t** out_check, const WCHAR* titulo, double* valor,
                                                      double minimo, double maximo, const WCHAR* texto_unidades,
                                                      double precision, EditDouble_t** out)
{
    return check_y_double(nombre, texto, valor_check, tipo, out_check, titulo, i_posicion_edit::junto, valor,
                          convers_simple(minimo, maximo, VK_SIN_UNIDAD, precision), texto_unidades, out);
}

// The unit handling comes from the caller as four functions, so this code needs no knowledge of
// the type behind them. That is also why the edit created comes back through an untyped void
// pointer.
i_edit_t* pnpanel_nousar_ed_check_y_double_ud_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                                pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                                double* valor, pnpanel_func_crea_udusada_t func_crea_udusada,
                                                pnpanel_func_crea_edit_udusada_t func_crea_edit_udusada,
                                                pnpanel_func_dato_udusada_t func_dato_udusada,
                                                pnpanel_func_num_caracteres_udusada_t func_num_caracteres_udusada,
                                                void** out)
{
    i_edit_t* edit = crea_check_con_valor(i_EDIT_CHECK_Y_DOUBLE, nombre, texto, valor_check, tipo, out_check,
                                          i_posicion_edit::junto);
    // Leaves early because the lines below write into the row.
    if (edit == nullptr)
        return nullptr;
    // Starts from a Convers with zero limits and precision and no unit, then adds the four
    // functions. This entry takes no limits from its caller, so the zeros are not a range anyone
    // asked for.
    Convers convers = convers_simple(0, 0, VK_SIN_UNIDAD, 0);
    convers.func_crea_udusada = func_crea_udusada;
    convers.func_crea_edit_udusada = func_crea_edit_udusada;
    convers.func_dato_udusada = func_dato_udusada;
    convers.func_num_caracteres_udusada = func_num_caracteres_udusada;
    pnpanel_crea_edit_udusada_edit(edit->entidad_ed_double[0], nombre, texto, valor, convers, nullptr, FALSO, 0, 0,
                                   out);
    return edit;
}

i_edit_t* pnpanel_nousar_ed_check_y_double_udc_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                                 pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                                 double* valor, uso_unidad_t* uso, uint32_t comprobacion_valor,
                                                 qzbool con_textos_unidades, Editud2_t** out)
{
    // The unit usage is required and tested before the check exists, for the same reason as a
    // missing title in the other builders.
    REQUIRE_NOT_NULL_OR(uso, nullptr);
    i_edit_t* edit = crea_check_con_valor(i_EDIT_CHECK_Y_DOUBLE, nombre, texto, valor_check, tipo, out_check,
                                          i_posicion_edit::junto);
    if (edit != nullptr)
        pnpanel_crea_edit_uso_unidad_edit(edit->entidad_ed_double[0], nombre, texto, valor,
                                          convers_udc(uso, comprobacion_valor), con_textos_unidades, out);
    return edit;
}

i_edit_t* pnpanel_nousar_ed_check_y_double_ud(const char* nombre, const char* texto, qzbool* valor_check,
                                              pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                              double* valor, pnpanel_func_crea_udusada_t func_crea_udusada,
                                              pnpanel_func_crea_edit_udusada_t func_crea_edit_udusada,
                                              pnpanel_func_dato_udusada_t func_dato_udusada,
                                              pnpanel_func_num_caracteres_udusada_t func_num_caracteres_udusada,
                                              void** out)
{
    // Only the check's text needs converting; the value, the four functions and the output
    // pointers pass through unchanged and in the same order.
    return pnpanel_nousar_ed_check_y_double_ud_u(nombre, Wide{texto}, valor_check, tipo, out_check, valor,
                                                 func_crea_udusada, func_crea_edit_udusada, func_dato_udusada,
                                                 func_num_caracteres_udusada, out);
}

i_edit_t* pnpanel_ed_check_y_fecha_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                     pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                     pnpanel_fecha_t* fecha, Componente_t** out)
{
    // The date reuses the check's text as its title, so a null text is already refused by the
    // title test in check_y_fecha.
    return check_y_fecha(nombre, texto, valor_check, tipo, out_check, texto, i_posicion_edit::junto, fecha, out);
}

// The position here is abajo, not the abajo_dentro used by the text, whole-number and double rows
// placed below. Copying one of those calls for a date would change the layout value.
i_edit_t* pnpanel_ed_check_y_fecha_abajo_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                           pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                           const WCHAR* titulo, pnpanel_fecha_t* fecha, Componente_t** out)
{
    return check_y_fecha(nombre, texto, valor_check, tipo, out_check, titulo, i_posicion_edit::abajo, fecha, out);
}

i_edit_t* pnpanel_ed_check_y_ulong(const char* nombre, const char* texto, qzbool* valor_check,
                                   pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                   uint32_t* valor, uint32_t minimo, uint32_t maximo, EditULong_t** out)
{
    return pnpanel_ed_check_y_ulong_u(nombre, Wide{texto}, valor_check, tipo, out_check, valor, minimo, maximo, out);
}

// Two texts are converted here, the check's and the value's title. Both temporaries last until the
// wide function has returned.
i_edit_t* pnpanel_ed_check_y_ulong_abajo(const char* nombre, const char* texto, qzbool* valor_check,
                                         pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                         const char* titulo, uint32_t* valor, uint32_t minimo, uint32_t maximo,
                                         EditULong_t** out)
{
    return pnpanel_ed_check_y_ulong_abajo_u(nombre, Wide{texto}, valor_check, tipo, out_check, Wide{titulo}, valor,
                                            minimo, maximo, out);
}

// The unit text is converted along with the check's text, as the wide function takes both in wide
// form.
i_edit_t* pnpanel_ed_check_y_ulong_con_texto_unidades(const char* nombre, const char* texto, qzbool* valor_check,
                                                      pnpanel_tipo_visibilidad_check_edit_t tipo,
                                                      Componente_t** out_check, uint32_t* valor, uint32_t minimo,
                                                      uint32_t maximo, const char* texto_unidades, EditULong_t** out)
{
    return pnpanel_ed_check_y_ulong_con_texto_unidades_u(nombre, Wide{texto}, valor_check, tipo, out_check, valor,
                                                         minimo, maximo, Wide{texto_unidades}, out);
}

i_edit_t* pnpanel_ed_check_y_double(const char* nombre, const char* texto, qzbool* valor_check,
                                    pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check, double* valor,
                                    double minimo, double maximo, uint32_t unidad, double precision, EditDouble_t** out)
{
    // Goes through the derecha function with the same text as title instead of through its own
    // wide version. The row is the same either way, since both use junto, the same limits, unit
    // and precision, and no unit text.
    return pnpanel_ed_check_y_double_derecha(nombre, texto, valor_check, tipo, out_check, texto, valor, minimo, maximo,
                                             unidad, precision, out);
}

i_edit_t* pnpanel_ed_check_y_double_derecha(const char* nombre, const char* texto, qzbool* valor_check,
                                            pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                            const char* titulo, double* valor, double minimo, double maximo,
                                            uint32_t unidad, double precision, EditDouble_t** out)
{
    return pnpanel_ed_check_y_double_derecha_u(nombre, Wide{texto}, valor_check, tipo, out_check, Wide{titulo}, valor,
                                               minimo, maximo, unidad, precision, out);
}

// Keeps the same argument order as the derecha function, so the two calls look alike; only the
// name decides whether the value ends up beside or below the check.
i_edit_t* pnpanel_ed_check_y_double_abajo(const char* nombre, const char* texto, qzbool* valor_check,
                                          pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                          const char* titulo, double* valor, double minimo, double maximo,
                                          uint32_t unidad, double precision, EditDouble_t** out)
{
    return pnpanel_ed_check_y_double_abajo_u(nombre, Wide{texto}, valor_check, tipo, out_check, Wide{titulo}, valor,
                                             minimo, maximo, unidad, precision, out);
}

// The unit text sits before precision here, whereas the converting variants have a numeric unidad
// in that place.
i_edit_t* pnpanel_ed_check_y_double_sinconv(const char* nombre, const char* texto, qzbool* valor_check,
                                            pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                            double* valor, double minimo, double maximo, const char* texto_unidades,
                                            double precision, EditDouble_t** out)
{
    return pnpanel_ed_check_y_double_sinconv_u(nombre, Wide{texto}, valor_check, tipo, out_check, valor, minimo, maximo,
                                               Wide{texto_unidades}, precision, out);
}

// Button rows. The button gets its text, icon and tooltip when the form is
// built; until then it is an empty image button.

Componente_t* vk::edit::pnpanel_crea_boton_edit(const char* nombre, qzbool puede_tener_foco, Componente_t** out_boton)
{
    Componente_t* boton = boton_creaConImagen_u(nombre, u"", nullptr, 0, nullptr);
    // Whether the button can take the focus is the caller's decision; the button rows built below
    // always allow it.
    comp_puedeTenerFoco(boton, puede_tener_foco);
    if (out_boton != nullptr)
        *out_boton = boton;
    return boton;
}

namespace {

// Everything starts as null, so a caller names only the parts its button has. The text pointers
// are needed only during the call, because pon_boton stores the results of copy_or_null; the icon
// and the callbacks are stored as the pointers given.
struct OpcionesBoton
{
    Imagen_t* icono = nullptr;
    const WCHAR* texto_boton = nullptr;
    const WCHAR* texto_tooltip = nullptr;
    callback_t* callback_boton = nullptr;
    callback_t* callback_icono = nullptr;
    // Wide and narrow text callbacks have separate fields, in the options and in the row. A
    // callback put in the wrong one would be taken for the other character type.
    callback_t* callback_texto_u = nullptr;
    callback_t* callback_texto = nullptr;
};

// Fills the button part of a row, whatever its first part is: check rows and static-text rows both
// use it. It needs an existing row and does not test for null, so callers do that first.
void pon_boton(i_edit_t* edit, const char* nombre, const OpcionesBoton& o, Componente_t** out_boton)
{
    auto& b = edit->entidad_ed_boton;
    b.icono_boton = o.icono;
    b.texto_boton.reset(vk::copy_or_null(o.texto_boton));
    b.texto_tooltip_boton.reset(vk::copy_or_null(o.texto_tooltip));
    b.callback_boton = o.callback_boton;
    b.callback_icono_boton = o.callback_icono;
    b.callback_texto_u_boton = o.callback_texto_u;
    b.callback_texto_boton = o.callback_texto;
    // The component is created after its data is stored, and without text or icon. What was stored
    // above is what the button is given later.
    b.comp_boton = pnpanel_crea_boton_edit(nombre, CIERTO, out_boton);
}

// Common path of the check rows with a button. The button is always beside the check, and both
// components are created with the same nombre.
i_edit_t* check_y_boton(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                        pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check, const OpcionesBoton& o,
                        Componente_t** out_boton)
{
    i_edit_t* edit =
        crea_check_con_valor(i_EDIT_CHECK_Y_BOTON, nombre, texto, valor_check, tipo, out_check, i_posicion_edit::junto);
    if (edit != nullptr)
        pon_boton(edit, nombre, o, out_boton);
    return edit;
}

// No check is involved, so pnpanel_crea_ed_check and its test for a null text are skipped. A row
// is built even when the text is null.
i_edit_t* sttext_y_boton(const char* nombre, const WCHAR* texto, const OpcionesBoton& o, Componente_t** out_boton)
{
    i_edit_t* edit = crea_edit(i_EDIT_STTEXT_Y_BOTON);
    // copy_or_empty, unlike the copy_or_null used for the button's texts: a null text is stored as
    // an empty one. The static text has its own member, apart from the button data that pon_boton
    // writes.
    edit->entidad_ed_sttext_y_boton.texto.reset(vk::copy_or_empty(texto));
    pon_boton(edit, nombre, o, out_boton);
    return edit;
}

} // namespace

// The basic form, with a fixed icon and fixed texts. The callbacks for icon and text stay null.
i_edit_t* pnpanel_ed_check_y_boton_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                     pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                     Imagen_t* icono, const WCHAR* texto_boton, const WCHAR* texto_tooltip,
                                     callback_t* callback_boton, Componente_t** out_boton)
{
    return check_y_boton(
        nombre, texto, valor_check, tipo, out_check,
        {.icono = icono, .texto_boton = texto_boton, .texto_tooltip = texto_tooltip, .callback_boton = callback_boton},
        out_boton);
}

// The icon comes from a callback, so there is no fixed one and icono keeps its null default.
i_edit_t* pnpanel_ed_check_y_boton_icono_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                           pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                           callback_t* callback_icono, const WCHAR* texto_boton,
                                           const WCHAR* texto_tooltip, callback_t* callback_boton,
                                           Componente_t** out_boton)
{
    return check_y_boton(nombre, texto, valor_check, tipo, out_check,
                         {.texto_boton = texto_boton,
                          .texto_tooltip = texto_tooltip,
                          .callback_boton = callback_boton,
                          .callback_icono = callback_icono},
                         out_boton);
}

// Passes a fixed button text and a callback for the text, and both are stored. The callback must
// be of the wide kind, since it goes to callback_texto_u.
i_edit_t* pnpanel_ed_check_y_boton_callback_texto_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                                    pnpanel_tipo_visibilidad_check_edit_t tipo,
                                                    Componente_t** out_check, Imagen_t* icono, const WCHAR* texto_boton,
                                                    callback_t* callback_texto_u, const WCHAR* texto_tooltip,
                                                    callback_t* callback_boton, Componente_t** out_boton)
{
    return check_y_boton(nombre, texto, valor_check, tipo, out_check,
                         {.icono = icono,
                          .texto_boton = texto_boton,
                          .texto_tooltip = texto_tooltip,
                          .callback_boton = callback_boton,
                          .callback_texto_u = callback_texto_u},
                         out_boton);
}

// Three texts are converted: the check's, the button's and the tooltip's. Icon and callbacks carry
// no text and pass straight through.
i_edit_t* pnpanel_ed_check_y_boton(const char* nombre, const char* texto, qzbool* valor_check,
                                   pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                   Imagen_t* icono, const char* texto_boton, const char* texto_tooltip,
                                   callback_t* callback_boton, Componente_t** out_boton)
{
    return pnpanel_ed_check_y_boton_u(nombre, Wide{texto}, valor_check, tipo, out_check, icono, Wide{texto_boton},
                                      Wide{texto_tooltip}, callback_boton, out_boton);
}

// Takes the same button data as pnpanel_ed_check_y_boton_u but has no variable, visibility or
// check component.
i_edit_t* pnpanel_ed_sttext_y_boton_u(const char* nombre, const WCHAR* texto, Imagen_t* icono, const WCHAR* texto_boton,
                                      const WCHAR* texto_tooltip, callback_t* callback_boton, Componente_t** out_boton)
{
    return sttext_y_boton(
        nombre, texto,
        {.icono = icono, .texto_boton = texto_boton, .texto_tooltip = texto_tooltip, .callback_boton = callback_boton},
        out_boton);
}

// Has no fixed button text; the text is left to callback_texto_u. Use it when the text on the
// button depends on a value that the button edits.
i_edit_t* pnpanel_ed_sttext_y_boton_edicion_u(const char* nombre, const WCHAR* texto, Imagen_t* icono,
                                              const WCHAR* texto_tooltip, callback_t* callback_boton,
                                              callback_t* callback_texto_u, Componente_t** out_boton)
{
    return sttext_y_boton(nombre, texto,
                          {.icono = icono,
                           .texto_tooltip = texto_tooltip,
                           .callback_boton = callback_boton,
                           .callback_texto_u = callback_texto_u},
                          out_boton);
}

i_edit_t* pnpanel_ed_sttext_y_boton(const char* nombre, const char* texto, Imagen_t* icono, const char* texto_boton,
                                    const char* texto_tooltip, callback_t* callback_boton, Componente_t** out_boton)
{
    return pnpanel_ed_sttext_y_boton_u(nombre, Wide{texto}, icono, Wide{texto_boton}, Wide{texto_tooltip},
                                       callback_boton, out_boton);
}

i_edit_t* pnpanel_ed_sttext_y_boton_edicion(const char* nombre, const char* texto, Imagen_t* icono,
                                            const char* texto_tooltip, callback_t* callback_boton,
                                            callback_t* callback_texto, Componente_t** out_boton)
{
    // Builds the row with a null button text, because this kind of button takes its text from the
    // callback.
    i_edit_t* edit = pnpanel_ed_sttext_y_boton(nombre, texto, icono, nullptr, texto_tooltip, callback_boton, out_boton);
    REQUIRE_NOT_NULL_OR(edit, nullptr);
    // The narrow callback is added after the row is built, since pnpanel_ed_sttext_y_boton has no
    // argument for it. It must go to callback_texto_boton and not to the wide field that
    // pnpanel_ed_sttext_y_boton_edicion_u fills.
    edit->entidad_ed_boton.callback_texto_boton = callback_texto;
    return edit;
}

// Panel rows.

namespace {

// Carries what a panel row needs beyond its check or text. panel_desactivado stays null except in
// the rows that have one panel for each state of the check.
struct OpcionesPanel
{
    Panel_t* panel = nullptr;
    Panel_t* panel_desactivado = nullptr;
    uint32_t alineacion_panel = 0;
    const WCHAR* texto_unidades = nullptr;
};

// Shared by check rows and static-text rows. It leaves the texto of the same entity alone, which
// sttext_y_panel sets on its own.
void pon_panel(i_edit_t* edit, const OpcionesPanel& o)
{
    auto& p = edit->entidad_ed_panel;
    // The panel pointers are stored as given, so the row refers to the caller's own panels.
    p.panel = o.panel;
    p.panel_desactivado = o.panel_desactivado;
    p.alineacion_panel = o.alineacion_panel;
    p.texto_unidades.reset(vk::copy_or_null(o.texto_unidades));
}

// Two arguments with similar names mean different things: tipo_fila is the kind of row to create,
// while tipo is the visibility of the second part.
i_edit_t* check_y_panel(uint32_t tipo_fila, const char* nombre, const WCHAR* texto, qzbool* valor_check,
                        pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check, uint32_t posicion,
                        const OpcionesPanel& o)
{
    i_edit_t* edit = crea_check_con_valor(tipo_fila, nombre, texto, valor_check, tipo, out_check, posicion);
    // With a null text there is no row, so the panels are not attached to anything by this call.
    if (edit != nullptr)
        pon_panel(edit, o);
    return edit;
}

} // namespace

// The panel stands beside the check; pnpanel_ed_check_y_panel_ex_u builds the same row with a
// position chosen by the caller.
i_edit_t* pnpanel_ed_check_y_panel_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                     pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                     Panel_t* panel, uint32_t alineacion_panel)
{
    return check_y_panel(i_EDIT_CHECK_Y_PANEL, nombre, texto, valor_check, tipo, out_check, i_posicion_edit::junto,
                         {.panel = panel, .alineacion_panel = alineacion_panel});
}

// posicion_edit is passed on unchecked, so it should be one of the i_posicion_edit values.
i_edit_t* pnpanel_ed_check_y_panel_ex_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                        pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                        Panel_t* panel, uint32_t alineacion_panel, uint32_t posicion_edit)
{
    return check_y_panel(i_EDIT_CHECK_Y_PANEL, nombre, texto, valor_check, tipo, out_check, posicion_edit,
                         {.panel = panel, .alineacion_panel = alineacion_panel});
}

// The unit text is the only difference from pnpanel_ed_check_y_panel_u, which leaves it null.
i_edit_t* pnpanel_ed_check_y_panel_con_unidades_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                                  pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                                  Panel_t* panel, uint32_t alineacion_panel,
                                                  const WCHAR* texto_unidades)
{
    return check_y_panel(i_EDIT_CHECK_Y_PANEL, nombre, texto, valor_check, tipo, out_check, i_posicion_edit::junto,
                         {.panel = panel, .alineacion_panel = alineacion_panel, .texto_unidades = texto_unidades});
}

i_edit_t* pnpanel_ed_check_y_panel(const char* nombre, const char* texto, qzbool* valor_check,
                                   pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check, Panel_t* panel,
                                   uint32_t alineacion_panel)
{
    return pnpanel_ed_check_y_panel_u(nombre, Wide{texto}, valor_check, tipo, out_check, panel, alineacion_panel);
}

// Only the check's text is converted; the position reaches the wide function as it is.
i_edit_t* pnpanel_ed_check_y_panel_ex(const char* nombre, const char* texto, qzbool* valor_check,
                                      pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                      Panel_t* panel, uint32_t alineacion_panel, uint32_t posicion_edit)
{
    return pnpanel_ed_check_y_panel_ex_u(nombre, Wide{texto}, valor_check, tipo, out_check, panel, alineacion_panel,
                                         posicion_edit);
}

// Takes no visibility argument and passes 0, because this row has a panel for each state instead
// of one panel that the check governs. The first panel is for the check switched on, the second
// for it switched off.
i_edit_t* pnpanel_ed_check_y_panel_activado_desactivado_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                                          Componente_t** out_check, Panel_t* panel_activado,
                                                          Panel_t* panel_desactivado, uint32_t alineacion_panel,
                                                          uint32_t posicion_edit)
{
    return check_y_panel(
        i_EDIT_CHECK_Y_PANEL_ACTIVADO_DESACTIVADO, nombre, texto, valor_check, 0, out_check, posicion_edit,
        {.panel = panel_activado, .panel_desactivado = panel_desactivado, .alineacion_panel = alineacion_panel});
}

i_edit_t* pnpanel_ed_check_con_valor_defecto_y_panel_activado_desactivado_u(
    const char* nombre, const WCHAR* texto, qzbool* valor_check, qzbool valor_defecto, qzbool* estado_defecto,
    Componente_t** out_check, Panel_t* panel_activado, Panel_t* panel_desactivado, uint32_t alineacion_panel,
    uint32_t posicion_edit)
{
    // Calls the check builder directly, because check_y_panel has no way to pass a default value.
    // The visibility is not named and keeps its default of 0, the same value
    // pnpanel_ed_check_y_panel_activado_desactivado_u passes.
    i_edit_t* edit = pnpanel_crea_ed_check(nombre, texto, valor_check, out_check,
                                           {.tipo = i_EDIT_CHECK_Y_PANEL_ACTIVADO_DESACTIVADO,
                                            .posicion_edit = posicion_edit,
                                            .con_defecto = true,
                                            .valor_defecto = valor_defecto,
                                            .estado_defecto = estado_defecto});
    // The panels are added only if the check was created, the same rule as in check_y_panel.
    if (edit != nullptr)
        pon_panel(
            edit,
            {.panel = panel_activado, .panel_desactivado = panel_desactivado, .alineacion_panel = alineacion_panel});
    return edit;
}

// Both panels and the position pass through unchanged. The order matters: the compiler cannot tell
// the activated panel from the deactivated one, as both have the same type.
i_edit_t* pnpanel_ed_check_y_panel_activado_desactivado(const char* nombre, const char* texto, qzbool* valor_check,
                                                        Componente_t** out_check, Panel_t* panel_activado,
                                                        Panel_t* panel_desactivado, uint32_t alineacion_panel,
                                                        uint32_t posicion_edit)
{
    return pnpanel_ed_check_y_panel_activado_desactivado_u(nombre, Wide{texto}, valor_check, out_check, panel_activado,
                                                           panel_desactivado, alineacion_panel, posicion_edit);
}

namespace {

// Builds the row without a check and so without a test for a null text. Here a null text stays
// null through copy_or_null, whereas sttext_y_boton turns it into an empty one.
i_edit_t* sttext_y_panel(Imagen_t* icono, const WCHAR* texto, const OpcionesPanel& o)
{
    i_edit_t* edit = crea_edit(i_EDIT_STTEXT_Y_PANEL);
    edit->entidad_ed_panel.texto.reset(vk::copy_or_null(texto));
    pon_panel(edit, o);
    // The icon belongs to the row's title and not to the panel data, so it is set apart from
    // pon_panel. Rows without an icon pass nullptr.
    edit->icono_titulo = icono;
    return edit;
}

} // namespace

// The plainest panel row: no icon, no unit text and no second panel.
i_edit_t* pnpanel_ed_sttext_y_panel_u(const WCHAR* texto, Panel_t* panel, uint32_t alineacion_panel)
{
    return sttext_y_panel(nullptr, texto, {.panel = panel, .alineacion_panel = alineacion_panel});
}

// Adds a unit text to the row above; passing null for it gives the same row as
// pnpanel_ed_sttext_y_panel_u.
i_edit_t* pnpanel_ed_sttext_y_panel_con_unidades_u(const WCHAR* texto, Panel_t* panel, uint32_t alineacion_panel,
                                                   const WCHAR* texto_unidades)
{
    return sttext_y_panel(nullptr, texto,
                          {.panel = panel, .alineacion_panel = alineacion_panel, .texto_unidades = texto_unidades});
}

// Has no unit text; a row with both an icon and units would have to call sttext_y_panel with both.
i_edit_t* pnpanel_ed_icono_sttext_y_panel_u(Imagen_t* icono, const WCHAR* texto, Panel_t* panel,
                                            uint32_t alineacion_panel)
{
    return sttext_y_panel(icono, texto, {.panel = panel, .alineacion_panel = alineacion_panel});
}

i_edit_t* pnpanel_ed_sttext_y_panel(const char* texto, Panel_t* panel, uint32_t alineacion_panel)
{
    return pnpanel_ed_sttext_y_panel_u(Wide{texto}, panel, alineacion_panel);
}

i_edit_t* pnpanel_ed_icono_sttext_y_panel(Imagen_t* icono, const char* texto, Panel_t* panel, uint32_t alineacion_panel)
{
    // The icon comes first in this call and the text second, the same order as in the wide
    // function and in sttext_y_panel.
    return pnpanel_ed_icono_sttext_y_panel_u(icono, Wide{texto}, panel, alineacion_panel);
}
