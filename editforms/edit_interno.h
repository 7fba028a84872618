// The edit description: one row of an edit form, or one setting for the rows
// after it. Shared by the description creators, the form engine, the row
// builders and the later modules that hand their own rows to forms.
//
// A description belongs to whoever made it until it is handed to a multi-row,
// a row array or a form; the form's panel then owns it and destroys it with
// pnpanel_destruye_edit. Components are the toolkit's: the record frees only
// those that no form or caller ever placed (they have no parent when the
// record dies).
#pragma once

#include "vormika/pnpanel/edit_filas.h"

#include "platform/rellamo.h"
#include "platform/serixa.h"
#include "support/memory.h"
#include "support/text.h"

/// The module text of the edit forms' internal errors.
inline constexpr const char* vk_modulo_edit = "pnpanel (VORMIKA.DLL)";

/// Kinds of a description. 0 groups rows, 1 to 11 are settings for the rows
/// after them, 12 to 41 are visible rows.
enum i_tipo_edit_t : uint32_t {
    i_MULTIEDIT = 0,
    i_SET_TIPO_ALINEACION_EDITS = 1,
    i_SET_PEGADO_ALINEACION_VERTICAL = 2,
    i_SET_CENTRADO_EN_LA_VERTICAL_EDITS_EN_HORIZONTAL = 3,
    i_SET_ES_PANEL_REDIMENSIONABLE = 4,
    i_SET_NIVEL_INDENTACION_EDITS = 5,
    i_SET_NIVEL_INDENTACION_DERECHA_EDITS = 6,
    i_SET_LONGITUD_MINIMA_TEXTOS = 7,
    i_SET_LONGITUD_MAXIMA_TEXTOS = 8,
    i_SET_LONGITUD_MAXIMA_TEXTOS_EDITS_CONST = 9,
    i_SET_EN_NEGRITA_TEXTOS_TITULOS = 10,
    i_SEPARACION_VIRTUAL_ROMPE_TABLA = 11,
    i_EDIT_TITULO = 12,
    i_EDIT_TEXTO_SIMPLE = 13,
    i_EDIT_TEXTO_SIMPLE_MULTILINEA = 14,
    i_EDIT_TEXTO = 15,
    i_EDIT_TEXTO_MULTILINEA = 16,
    i_EDIT_ULONG = 17,
    i_EDIT_USHORT = 18,
    i_EDIT_DOUBLE = 19,
    i_EDIT_FECHA = 20,
    i_EDIT_TIMET = 21,
    i_EDIT_CHECK = 22,
    i_EDIT_CHECK_SUELTO = 23,
    i_EDIT_CHECK_Y_TEXTO = 24,
    i_EDIT_CHECK_Y_ULONG = 25,
    i_EDIT_CHECK_Y_DOUBLE = 26,
    i_EDIT_CHECK_Y_FECHA = 27,
    i_EDIT_CHECK_Y_BOTON = 28,
    i_EDIT_CHECK_Y_PANEL = 29,
    i_EDIT_CHECK_Y_PANEL_ACTIVADO_DESACTIVADO = 30,
    i_EDIT_STTEXT_Y_BOTON = 31,
    i_EDIT_STTEXT_Y_PANEL = 32,
    i_EDIT_TITULOS_2COLUMNAS = 33,
    i_EDIT_TITULOS_3COLUMNAS = 34,
    i_EDIT_DOUBLE_DOUBLE = 35,
    i_EDIT_DOUBLE_DOUBLE_DOUBLE = 36,
    i_EDIT_LINEA_HORIZONTAL = 37,
    i_EDIT_SEPARACION_SIMPLE = 38,
    i_EDIT_SEPARACION_DOBLE = 39,
    i_EDIT_PANEL = 40,
    i_EDIT_PANEL_TOOLTIP = 41,
};

namespace i_tipo_edit {
/// The kind of a record still being made; no finished description has it.
inline constexpr uint32_t en_construccion = 65535;
inline constexpr uint32_t ultimo = i_EDIT_PANEL_TOOLTIP;
} // namespace i_tipo_edit

/// Where the value of a check row sits (`posicion_edit`).
namespace i_posicion_edit {
inline constexpr uint32_t junto = 0;        // in the check's table row
inline constexpr uint32_t abajo = 1;        // next row, the check's column
inline constexpr uint32_t abajo_dentro = 2; // next row, one level further in
} // namespace i_posicion_edit

/// What a unit-use edit also refuses (`comprobacion_valor`).
namespace i_comprobacion_valor {
inline constexpr uint32_t ninguna = 0;
inline constexpr uint32_t no_negativo = 1;
inline constexpr uint32_t mayor_que_cero = 2;
} // namespace i_comprobacion_valor

/// Type tags of the arrays and records of this module.
inline constexpr const char* i_tag_edit = "struct i_edit_t *";
inline constexpr const char* i_tag_edcomponente = "struct i_edcomponente_t *";

/// Values a fresh description starts with.
namespace i_edit_defecto {
/// Every numeric edit of the forms is made this wide, in characters.
inline constexpr uint16_t num_caracteres_numero = 8;
/// A unit-use edit without a value range is sized from this many digits.
inline constexpr uint16_t digitos_base_uso_unidad = 9;
inline constexpr uint16_t max_caracteres_descripcion = 50;
inline constexpr pnpanel_tipo_alineacion_edits_t tipo_alineacion_edits = 3;
/// "Always shown": the extra button and panel do not follow the check.
inline constexpr pnpanel_tipo_visibilidad_check_edit_t tipo_visibilidad_extra = 6;
} // namespace i_edit_defecto

struct i_edit_t;

namespace vk::edit {
/// The destructor handed to arrays of descriptions and to the toolkit.
void destruye_edit_erased(void** edit);
/// Destroys an array of row components with its entries.
void destruye_edcomponentes(ArrPuntero* array);
} // namespace vk::edit

/// One component of a form row and whether the row's enabled state applies
/// to it.
struct i_edcomponente_t
{
    Componente_t* comp;
    qzbool activable;
};

struct EntidadEdConfiguracion
{
    pnpanel_tipo_alineacion_edits_t tipo_alineacion_edits;
    qzbool pegado_alineacion_vertical;
    qzbool centrado_en_la_vertical;
    uint32_t nivel_indentacion_edits;
    uint32_t nivel_indentacion_derecha_edits;
    uint16_t longitud_minima_textos;
    uint16_t longitud_maxima_textos;
    uint16_t longitud_maxima_textos_edits_const;
    qzbool en_negrita_textos_titulos;
};

struct EntidadEdTitulo
{
    vk::OwnedWide texto;
    uint32_t aspecto;
};

struct EntidadEdTitulosColumnas
{
    vk::OwnedWide titulo1;
    vk::OwnedWide titulo2;
    vk::OwnedWide titulo3;
};

struct EntidadEdSttextYBoton
{
    vk::OwnedWide texto;
};

struct EntidadEdTextoSimple
{
    vk::OwnedWide titulo;
    vk::OwnedWide texto_unidades;
    Componente_t* comp_sttext;
};

struct EntidadEdTextoSimpleMultilinea
{
    vk::OwnedWide titulo;
    Componente_t* comp_sttext;
};

struct EntidadEdTexto
{
    vk::OwnedWide titulo;
    /// Width in characters; the number of columns of a text area.
    uint16_t num_caracteres;
    vk::OwnedWide texto_unidades;
    Componente_t* comp_edit;
};

struct EntidadEdCheck
{
    vk::OwnedWide texto_check;
    uint32_t tipo_linea_titulo;
    qzbool alineacion_completa;
    qzbool* valor;
    pnpanel_tipo_visibilidad_check_edit_t tipo_visibilidad_edcomponentes2;
    pnpanel_tipo_visibilidad_check_edit_t tipo_visibilidad_boton_adicional;
    pnpanel_tipo_visibilidad_check_edit_t tipo_visibilidad_panel_adicional;
    uint32_t posicion_edit;
    Componente_t* comp_check;
    /// The rows this check governs; the array is owned, the rows are not.
    vk::OwnedRecords<nullptr> edits_asociados;
    /// One visibility type per associated row.
    vk::OwnedULongs tipo_visibilidad_edits_asociados;
};

struct EntidadEdUlong
{
    vk::OwnedWide titulo;
    uint32_t* valor;
    uint32_t minimo;
    uint32_t maximo;
    vk::OwnedWide texto_unidades;
    uint16_t num_caracteres;
    Componente_t* comp_edit;
    Componente_t* comp_spin;
};

struct EntidadEdUshort
{
    vk::OwnedWide titulo;
    uint16_t* valor;
    uint16_t minimo;
    uint16_t maximo;
    vk::OwnedWide texto_unidades;
    uint16_t num_caracteres;
    Componente_t* comp_edit;
    Componente_t* comp_spin;
};

/// How a double is converted and limited.
struct Convers
{
    pnpanel_func_crea_udusada_t func_crea_udusada;
    pnpanel_func_crea_edit_udusada_t func_crea_edit_udusada;
    pnpanel_func_dato_udusada_t func_dato_udusada;
    pnpanel_func_num_caracteres_udusada_t func_num_caracteres_udusada;
    uso_unidad_t* uso_unidad;
    uint32_t comprobacion_valor;
    double minimo;
    double maximo;
    uint32_t unidad;
    double precision;
};

struct EntidadEdDouble
{
    vk::OwnedWide titulo;
    /// Whether the builders make the title.
    qzbool titulo_a_la_izquierda;
    double* valor;
    Convers convers;
    qzbool con_textos_unidades;
    vk::OwnedWide texto_unidades;
    uint16_t num_caracteres;
    /// The double edit or the unit edit.
    Componente_t* comp_edit;
    Componente_t* comp_spin;
};

inline constexpr uint32_t i_num_doubles_fila = 3;

struct EntidadEdFecha
{
    vk::OwnedWide titulo;
    pnpanel_fecha_t* valor;
    Componente_t* comp_edit;
};

struct EntidadEdTimet
{
    vk::OwnedWide titulo;
    int64_t* valor;
    Componente_t* comp_edit;
};

/// A button of a row: the edit button of kinds 28 and 31, or the row's
/// additional button. The description owns texts and callbacks; the icon is
/// handed to the control that shows it (whoever hands it on clears the field).
struct i_datos_boton_edit_t
{
    vk::OwnedWide texto_boton;
    vk::OwnedWide texto_tooltip_boton;
    Imagen_t* icono_boton;
    callback_t* callback_boton;
    callback_t* callback_texto_boton;
    callback_t* callback_texto_u_boton;
    callback_t* callback_icono_boton;
    callback_t* callback_descripcion_boton;
    uint16_t max_caracteres_descripcion;
    callback_t* callback_tooltip_u_boton;
    Componente_t* comp_boton;
};

struct EntidadEdPanel
{
    vk::OwnedWide texto;
    /// The row's panel; for kind 30 the one shown while the check is ticked.
    Panel_t* panel;
    /// Kind 30: shown while the check is not ticked.
    Panel_t* panel_desactivado;
    /// 0 or 2 as the form's value rows, 1 as its text rows.
    uint32_t alineacion_panel;
    Componente_t* comp_edicion_principal;
    vk::OwnedWide texto_unidades;
};

struct EntidadEdPanelTooltip
{
    vk::OwnedWide texto;
    uint16_t ancho;
};

struct DatosAyudaEdit
{
    Imagen_t* icono_ayuda_opc;
    vk::OwnedWide ayuda_texto_opc;
    vk::OwnedWide titulo_dialogo_ayuda_opc;
    qzbool ayuda_en_componente;
    Imagen_t* ayuda_imagen_opc;
    pnpanel_func_panel_ayuda_t func_panel_ayuda_opc;
    callback_t* ayuda_callback_opc;
    pnpanel_func_ayuda_documento_t func_ayuda_documento_opc;
    pnpanel_func_panel_documento_con_botones_t func_pnvisdoc_panel_documento_con_botones_opc;
    pnpanel_func_crea_panel_documento_con_tamanyo_t func_pnlvdocu_crea_panel_documento_con_tamanyo_opc;
    pnpanel_func_crea_visor_documento_t func_pnlvdocu_crea_opc;
    pnpanel_func_destruye_visor_documento_t func_pnlvdocu_destruye_opc;
    uint32_t ancho_documento;
    uint32_t alto_documento;
    qzbool redimensionable_documento;
};

struct DatosEstadoEdit
{
    qzbool con_icono_estado;
    /// The dynamic panel "est" that holds the icon.
    Panel_t* panel_estado;
};

struct SubtituloEdit
{
    vk::OwnedWide texto;
    qzbool en_negrita;
    /// Layered panel "subt": layer 0 the plain text, layer 1 the bold one.
    Panel_t* panel_capas_subtitulo;
    Componente_t* comp_sttext_simple;
    Componente_t* comp_sttext_negrita;
};

/// The edit description. Texts are wide and owned unless said otherwise.
struct i_edit_t
{
    uint32_t tipo;
    /// Kind 0: the rows in order; entries may be null. Owned with its rows.
    vk::OwnedRecords<&vk::edit::destruye_edit_erased> edits;
    EntidadEdConfiguracion entidad_ed_configuracion;
    EntidadEdTitulo entidad_ed_titulo;
    EntidadEdTitulosColumnas entidad_ed_titulos_columnas;
    EntidadEdSttextYBoton entidad_ed_sttext_y_boton;
    EntidadEdTextoSimple entidad_ed_texto_simple;
    EntidadEdTextoSimpleMultilinea entidad_ed_texto_simple_multilinea;
    EntidadEdTexto entidad_ed_texto;
    EntidadEdCheck entidad_ed_check;
    EntidadEdUlong entidad_ed_ulong;
    EntidadEdUshort entidad_ed_ushort;
    /// The first for kinds 19 and 26; kind 35 uses two, kind 36 three.
    EntidadEdDouble entidad_ed_double[i_num_doubles_fila];
    EntidadEdFecha entidad_ed_fecha;
    EntidadEdTimet entidad_ed_timet;
    i_datos_boton_edit_t entidad_ed_boton;
    EntidadEdPanel entidad_ed_panel;
    EntidadEdPanelTooltip entidad_ed_panel_tooltip;
    /// Kind 37: line type 0 to 4.
    struct
    {
        uint32_t tipo_linea;
    } entidad_ed_linea;
    /// Placed in front of the edit, in the edit's cell.
    Componente_t* comp_antes_edit;
    i_datos_boton_edit_t boton_adicional;
    qzbool lanzar_boton_adicional_al_pulsar_check;
    Panel_t* panel_adicional;
    DatosAyudaEdit datos_ayuda;
    DatosEstadoEdit datos_estado;
    /// VK_NINGUNO asks for the depth under the checks that govern the row.
    uint32_t nivel_indentacion;
    qzbool en_negrita_titulo;
    Componente_t* comp_titulo_especial;
    qzbool en_negrita_unidades;
    Componente_t* comp_unidades_especial;
    /// Owned until a row builder shows it (and clears the field).
    Imagen_t* icono_titulo;
    Imagen_t* imagen_titulo;
    SubtituloEdit subtitulo;
    vk::OwnedWide tooltip_titulo;
    qzbool visible_asignado, con_resize_asignado, activo_asignado;
    qzbool visible_propio, con_resize_propio, activo_propio;
    /// Written by the row builder.
    Componente_t* comp_titulo;
    /// Components that follow the row's state; made by the form engine.
    vk::Owned<ArrPuntero, &vk::edit::destruye_edcomponentes> edcomponentes1;
    /// Components that in a check row also follow the row's own check.
    vk::Owned<ArrPuntero, &vk::edit::destruye_edcomponentes> edcomponentes2;
    /// The form panel that laid the row out.
    Panel_t* panel_edits;
};

VK_TYPE_TAG(i_edit_t);
VK_TYPE_TAG(i_edcomponente_t);

/// The default of a default-value double: the value, and the address of the
/// program-level variable (may be null).
struct DefectoDouble
{
    double valor;
    double* programa;
};

namespace vk::edit {

/// A new record holding every default: kind 65535 until the creator sets it.
i_edit_t* pnpanel_crea_edit_vacio();
/// Destroys a description (with the rows of a multi-row, to any depth) and
/// clears the pointer; a null address is an internal error, a null record
/// does nothing. Leaves components placed by a form alone, and the caller's
/// variables; destroys the controls nobody placed.
void pnpanel_destruye_edit(i_edit_t** edit);
/// Appends a new entry to an array of row components.
void pnpanel_anade_edcomponente(ArrPuntero array, Componente_t* comp, qzbool activable);

/// The kind tests of the engine and the builders (a null row is an internal
/// error in each).
qzbool i_es_edit_check(i_edit_t* edit);
qzbool i_es_edit_con_boton_adicional(i_edit_t* edit);
qzbool i_es_edit_con_panel_adicional(i_edit_t* edit);
/// CIERTO for kinds 12 to 41.
bool es_fila_visible(uint32_t tipo);

/// The row that a help setter fills: the first visible row of a multi-row,
/// depth first, or the multi-row itself; any other row itself.
i_edit_t* pnpanel_edit_para_ayuda(uint32_t recursividad, i_edit_t* edit);

/// The text, or the empty text for null.
const WCHAR* texto_o_vacio(const WCHAR* texto);
/// A new description of a kind.
i_edit_t* crea_edit(uint32_t tipo);

// The value makers shared by the value rows and the check rows. Each fills
// its sub-record and makes the bound control.

void rellena_texto(i_edit_t* edit, const char* nombre, const WCHAR* titulo, WCHAR** valor, uint16_t num_caracteres,
                   EditText_t** out);
void rellena_ulong(i_edit_t* edit, const char* nombre, const WCHAR* titulo, uint32_t* valor, uint32_t minimo,
                   uint32_t maximo, const WCHAR* texto_unidades, EditULong_t** out);
/// A plain or without-conversion double from `convers`; with a default when
/// `defecto` is given.
void pnpanel_crea_editdoub_edit(EntidadEdDouble& entidad, const char* nombre, const WCHAR* titulo, double* valor,
                                const Convers& convers, const WCHAR* texto_unidades, EditDouble_t** out,
                                const DefectoDouble* defecto = nullptr);
/// A unit-use double: a unit edit of `convers.uso_unidad` with the check
/// `convers.comprobacion_valor` asks for; with a default when `defecto` is
/// given. A null unit use is an internal error and makes nothing.
void pnpanel_crea_edit_uso_unidad_edit(EntidadEdDouble& entidad, const char* nombre, const WCHAR* titulo, double* valor,
                                       const Convers& convers, qzbool con_textos_unidades, Editud2_t** out,
                                       const DefectoDouble* defecto = nullptr);
/// The conversion record of a unit-use double.
Convers convers_udc(uso_unidad_t* uso, uint32_t comprobacion_valor);
/// An own-conversion double.
void pnpanel_crea_edit_udusada_edit(EntidadEdDouble& entidad, const char* nombre, const WCHAR* titulo, double* valor,
                                    const Convers& convers,
                                    pnpanel_func_editud_set_intervalo_t func_editud_set_intervalo, qzbool con_intervalo,
                                    double minimo, double maximo, void** out);
void rellena_fecha(i_edit_t* edit, const char* nombre, const WCHAR* titulo, pnpanel_fecha_t* fecha, qzbool sin_anyo,
                   Componente_t** out);
/// The conversion record of a plain double (unit code) or of one without
/// conversion (VK_SIN_UNIDAD).
Convers convers_simple(double minimo, double maximo, uint32_t unidad, double precision);
/// The button of a button row or an additional button: an image button
/// with the empty text, a Tab stop only with `puede_tener_foco` 1, written to
/// `out_boton` when given.
Componente_t* pnpanel_crea_boton_edit(const char* nombre, qzbool puede_tener_foco, Componente_t** out_boton);

/// Whether the row has help; `ayuda_en_componente`, when given, receives
/// whether it is given as the toolkit help of its main component.
qzbool pnpanel_ed_tiene_ayuda(i_edit_t* edit, qzbool* ayuda_en_componente);
qzbool pnpanel_ed_con_icono_estado(i_edit_t* edit);
/// The action of a row's help button: shows the first source set, in the
/// order text, image, panel function, callback, document.
void pnpanel_lanza_ayuda_edit(Evento_t* evento, const WCHAR* titulo, DatosAyudaEdit* datos_ayuda);
/// The can-finish check of a text that may not stay empty: CIERTO when the
/// edit holds text, else shows why and answers FALSO.
qzbool pnpanel_comprueba_texto_no_vacio(const WCHAR* titulo, Componente_t* edit);

} // namespace vk::edit
