// Rows that show or edit one value: static texts, text edits, unsigned and
// double numbers in their conversion forms, dates, checks with or without a
// value, button rows and panel rows.
//
// Every creator follows the conventions of edit.h. `nombre` is the
// control's component name; `titulo` the row title (may be null, which
// gives numeric controls an empty field title); `valor` the address of the
// caller's variable, written only when the dialog is accepted. A check's
// text may not be null. Default-value forms take the default and the
// address of the caller's "at default" state (a text) or of the
// program-level variable (numbers and checks).
#pragma once

#include "vormika/pnpanel/edit.h"

/// A double edit made with an optional unit use: exactly one member is set.
/// It dies with the edit's component.
struct pnpanel_edit_double_t
{
    EditDouble_t* edit_double;
    Editud2_t* edit_ud;
};

// Static texts.

VORMIKA_API i_edit_t* pnpanel_ed_texto_simple_u(const WCHAR* titulo, const WCHAR* texto, StText_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_texto_simple_con_unidades_u(const WCHAR* titulo, const WCHAR* texto,
                                                             const WCHAR* texto_unidades, StText_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_texto_simple_con_unidades_y_negrita_u(const WCHAR* titulo, const WCHAR* texto,
                                                                       const WCHAR* texto_unidades, StText_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_texto_simple(const char* titulo, const char* texto, StText_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_texto_simple_con_unidades(const char* titulo, const char* texto,
                                                           const char* texto_unidades, StText_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_texto_simple_con_unidades_y_negrita(const char* titulo, const char* texto,
                                                                     const char* texto_unidades, StText_t** out);
/// A number written with `decimales` decimals beside the caller's units text.
VORMIKA_API i_edit_t* pnpanel_ed_texto_double_simple_sinconv_u(const WCHAR* titulo, double numero, uint32_t decimales,
                                                               const WCHAR* texto_unidades, StText_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_texto_double_simple_sinconv_y_negrita_u(const WCHAR* titulo, double numero,
                                                                         uint32_t decimales,
                                                                         const WCHAR* texto_unidades, StText_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_texto_double_simple_sinconv_y_negrita(const char* titulo, double numero,
                                                                       uint32_t decimales, const char* texto_unidades,
                                                                       StText_t** out);
/// A text beside the unit symbol of a unit use (with `con_unidades` 1; the
/// use may be null otherwise). The symbol is the one shown when the row is
/// made.
VORMIKA_API i_edit_t* pnpanel_ed_texto_dato_udc_u(const WCHAR* titulo, const WCHAR* texto, qzbool negrita,
                                                  uso_unidad_t* uso, qzbool con_unidades, StText_t** out);
/// A held value written in the unit of a unit use, with its decimals, as
/// `opciones` says (the flags vk_texto_uso of the units library: 0 the
/// number alone); then as pnpanel_ed_texto_dato_udc_u.
VORMIKA_API i_edit_t* pnpanel_ed_texto_double_simple_udc_u(const WCHAR* titulo, double numero, qzbool negrita,
                                                           uso_unidad_t* uso, uint16_t opciones, qzbool con_unidades,
                                                           StText_t** out);
/// A static text wrapped at `ancho` characters.
VORMIKA_API i_edit_t* pnpanel_ed_texto_simple_multilinea_u(const WCHAR* titulo, const WCHAR* texto, uint16_t ancho,
                                                           StText_t** out);

// Text edits.

VORMIKA_API i_edit_t* pnpanel_ed_texto_u(const char* nombre, const WCHAR* titulo, WCHAR** valor,
                                         uint16_t num_caracteres, EditText_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_texto_con_valor_defecto_u(const char* nombre, const WCHAR* titulo, WCHAR** valor,
                                                           const WCHAR* valor_defecto, qzbool* estado_defecto,
                                                           uint16_t num_caracteres, EditText_t** out);
/// Right-aligned when the units text holds text.
VORMIKA_API i_edit_t* pnpanel_ed_texto_con_texto_unidades_u(const char* nombre, const WCHAR* titulo, WCHAR** valor,
                                                            uint16_t num_caracteres, const WCHAR* texto_unidades,
                                                            EditText_t** out);
/// A text area of `filas` lines and `columnas` characters; a text the user
/// left alone comes back unchanged.
VORMIKA_API i_edit_t* pnpanel_ed_texto_multilinea_u(const char* nombre, const WCHAR* titulo, WCHAR** valor,
                                                    uint32_t filas, uint32_t columnas, EditText_t** out);
/// Binds an ANSI text variable (wide title).
VORMIKA_API i_edit_t* pnpanel_ed_texto_a(const char* nombre, const WCHAR* titulo, char** valor, uint16_t num_caracteres,
                                         EditText_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_texto(const char* nombre, const char* titulo, char** valor, uint16_t num_caracteres,
                                       EditText_t** out);

// Unsigned numbers: step 1, no unit, 8 characters wide.

VORMIKA_API i_edit_t* pnpanel_ed_ulong_u(const char* nombre, const WCHAR* titulo, uint32_t* valor, uint32_t minimo,
                                         uint32_t maximo, EditULong_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_ulong_con_texto_unidades_u(const char* nombre, const WCHAR* titulo, uint32_t* valor,
                                                            uint32_t minimo, uint32_t maximo,
                                                            const WCHAR* texto_unidades, EditULong_t** out);
/// With a default value: the context menu returns the edit to
/// `valor_defecto`; `estado_defecto` is the address of the program-level
/// variable (or null), written on accept when the user asked to save the
/// value as the program's.
VORMIKA_API i_edit_t* pnpanel_ed_ulong_con_valor_defecto_u(const char* nombre, const WCHAR* titulo, uint32_t* valor,
                                                           uint32_t valor_defecto, uint32_t* estado_defecto,
                                                           uint32_t minimo, uint32_t maximo, EditULong_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_ulong(const char* nombre, const char* titulo, uint32_t* valor, uint32_t minimo,
                                       uint32_t maximo, EditULong_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_ulong_con_texto_unidades(const char* nombre, const char* titulo, uint32_t* valor,
                                                          uint32_t minimo, uint32_t maximo, const char* texto_unidades,
                                                          EditULong_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_ushort_u(const char* nombre, const WCHAR* titulo, uint16_t* valor, uint16_t minimo,
                                          uint16_t maximo, EditUShort_t** out);

// Doubles: plain (toolkit unit code), without conversion (the caller's units
// text), by a unit use, or by the caller's own conversion.

VORMIKA_API i_edit_t* pnpanel_ed_double_u(const char* nombre, const WCHAR* titulo, double* valor, double minimo,
                                          double maximo, uint32_t unidad, double precision, EditDouble_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_double(const char* nombre, const char* titulo, double* valor, double minimo,
                                        double maximo, uint32_t unidad, double precision, EditDouble_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_double_sinconv_u(const char* nombre, const WCHAR* titulo, double* valor, double minimo,
                                                  double maximo, const WCHAR* texto_unidades, double precision,
                                                  EditDouble_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_double_sinconv(const char* nombre, const char* titulo, double* valor, double minimo,
                                                double maximo, const char* texto_unidades, double precision,
                                                EditDouble_t** out);
/// Default-value forms, as pnpanel_ed_ulong_con_valor_defecto_u (the default
/// in held units).
VORMIKA_API i_edit_t* pnpanel_ed_double_con_valor_defecto_u(const char* nombre, const WCHAR* titulo, double* valor,
                                                            double valor_defecto, double* estado_defecto, double minimo,
                                                            double maximo, uint32_t unidad, double precision,
                                                            EditDouble_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_double_sinconv_con_valor_defecto_u(const char* nombre, const WCHAR* titulo,
                                                                    double* valor, double valor_defecto,
                                                                    double* estado_defecto, double minimo,
                                                                    double maximo, const WCHAR* texto_unidades,
                                                                    double precision, EditDouble_t** out);
/// By a unit use (which the caller keeps until the dialog is gone): the
/// value is shown and typed in the use's unit, which follows the system of
/// units, and written back in the held unit. `comprobacion_valor` 0 checks
/// nothing more, 1 refuses negative values, 2 values not above zero; the
/// range is the use's. With `con_textos_unidades` 1 the row shows the unit.
/// A null use is an internal error (no row is made).
VORMIKA_API i_edit_t* pnpanel_nousar_ed_double_udc_u(const char* nombre, const WCHAR* titulo, double* valor,
                                                     uso_unidad_t* uso, uint32_t comprobacion_valor,
                                                     qzbool con_textos_unidades, Editud2_t** out);
/// The same with a default value (held units) and the address of the
/// program-level variable (or null).
VORMIKA_API i_edit_t* pnpanel_nousar_ed_double_udc_con_valor_defecto_u(const char* nombre, const WCHAR* titulo,
                                                                       double* valor, double valor_defecto,
                                                                       double* estado_defecto, uso_unidad_t* uso,
                                                                       uint32_t comprobacion_valor,
                                                                       qzbool con_textos_unidades, Editud2_t** out);
/// By a unit use when `uso` is given (the row shows its unit), else a plain
/// double in `unidad` with its limits and precision. `out`, when given,
/// receives the made edit, which lives as long as the edit's component.
VORMIKA_API i_edit_t* pnpanel_ed_double_udcopc_u(const char* nombre, const WCHAR* titulo, double* valor,
                                                 uso_unidad_t* uso, uint32_t comprobacion_valor, double minimo,
                                                 double maximo, uint32_t unidad, double precision,
                                                 pnpanel_edit_double_t** out);
/// By a unit use when given, else without conversion with the caller's
/// units text.
VORMIKA_API i_edit_t* pnpanel_ed_double_udcopc_sinconv_u(const char* nombre, const WCHAR* titulo, double* valor,
                                                         uso_unidad_t* uso, uint32_t comprobacion_valor, double minimo,
                                                         double maximo, const WCHAR* texto_unidades, double precision,
                                                         pnpanel_edit_double_t** out);
/// The same with no units text either way.
VORMIKA_API i_edit_t* pnpanel_ed_double_udcopc_sinconv_sin_textos_uds_u(const char* nombre, const WCHAR* titulo,
                                                                        double* valor, uso_unidad_t* uso,
                                                                        uint32_t comprobacion_valor, double minimo,
                                                                        double maximo, double precision,
                                                                        pnpanel_edit_double_t** out);
/// The component of an edit made with an optional unit use.
VORMIKA_API Componente_t* pnpanel_get_comp_edit_double(pnpanel_edit_double_t* edit);
/// The value typed so far, in held units (0 when it is no number).
VORMIKA_API double pnpanel_get_valor_edit_double(pnpanel_edit_double_t* edit);
/// Shows a value (held units); the caller's variable changes only on accept.
VORMIKA_API void pnpanel_set_valor_edit_double(pnpanel_edit_double_t* edit, double valor);
/// Own conversion: the caller's functions make the edit; with
/// `con_intervalo` 1, `func_editud_set_intervalo` limits it.
VORMIKA_API i_edit_t* pnpanel_nousar_ed_double_ud(const char* nombre, const WCHAR* titulo, double* valor,
                                                  pnpanel_func_crea_udusada_t func_crea_udusada,
                                                  pnpanel_func_crea_edit_udusada_t func_crea_edit_udusada,
                                                  pnpanel_func_dato_udusada_t func_dato_udusada,
                                                  pnpanel_func_num_caracteres_udusada_t func_num_caracteres_udusada,
                                                  pnpanel_func_editud_set_intervalo_t func_editud_set_intervalo,
                                                  qzbool con_intervalo, double minimo, double maximo, void** out);
/// A bound text edit in front of a double without conversion.
VORMIKA_API i_edit_t* pnpanel_ed_texto_y_double_sinconv_u(const char* nombre, const WCHAR* titulo, WCHAR** texto,
                                                          uint16_t num_caracteres, EditText_t** out_texto,
                                                          double* valor, double minimo, double maximo,
                                                          const WCHAR* texto_unidades, double precision,
                                                          EditDouble_t** out);
/// The builders make no title for the row's first double.
VORMIKA_API void pnpanel_ed_double_sin_titulo_a_izquierda(i_edit_t* edit);

// Pairs and triples of doubles in one row; the first carries the title.

VORMIKA_API i_edit_t* pnpanel_ed_double_double_u(const char* nombre, const WCHAR* titulo, double* valor1,
                                                 double minimo1, double maximo1, uint32_t unidad1, double precision1,
                                                 EditDouble_t** out1, double* valor2, double minimo2, double maximo2,
                                                 uint32_t unidad2, double precision2, EditDouble_t** out2);
VORMIKA_API i_edit_t* pnpanel_ed_double_double(const char* nombre, const char* titulo, double* valor1, double minimo1,
                                               double maximo1, uint32_t unidad1, double precision1, EditDouble_t** out1,
                                               double* valor2, double minimo2, double maximo2, uint32_t unidad2,
                                               double precision2, EditDouble_t** out2);
VORMIKA_API i_edit_t* pnpanel_ed_double_double_sinconv_u(const char* nombre, const WCHAR* titulo, double* valor1,
                                                         double minimo1, double maximo1, const WCHAR* texto_unidades1,
                                                         double precision1, EditDouble_t** out1, double* valor2,
                                                         double minimo2, double maximo2, const WCHAR* texto_unidades2,
                                                         double precision2, EditDouble_t** out2);
VORMIKA_API i_edit_t* pnpanel_ed_double_double_sinconv(const char* nombre, const char* titulo, double* valor1,
                                                       double minimo1, double maximo1, const char* texto_unidades1,
                                                       double precision1, EditDouble_t** out1, double* valor2,
                                                       double minimo2, double maximo2, const char* texto_unidades2,
                                                       double precision2, EditDouble_t** out2);
VORMIKA_API i_edit_t* pnpanel_ed_double_double_double_sinconv_u(
    const char* nombre, const WCHAR* titulo, double* valor1, double minimo1, double maximo1,
    const WCHAR* texto_unidades1, double precision1, EditDouble_t** out1, double* valor2, double minimo2,
    double maximo2, const WCHAR* texto_unidades2, double precision2, EditDouble_t** out2, double* valor3,
    double minimo3, double maximo3, const WCHAR* texto_unidades3, double precision3, EditDouble_t** out3);
/// Three doubles of one unit use and one check.
VORMIKA_API i_edit_t* pnpanel_ed_double_double_double_udc_u(const char* nombre, const WCHAR* titulo, uso_unidad_t* uso,
                                                            uint32_t comprobacion_valor, double* valor1,
                                                            Editud2_t** out1, double* valor2, Editud2_t** out2,
                                                            double* valor3, Editud2_t** out3);
/// Two doubles, each by its own unit use.
VORMIKA_API i_edit_t* pnpanel_nousar_ed_double_double_udc_u(const char* nombre, const WCHAR* titulo, double* valor1,
                                                            uso_unidad_t* uso1, uint32_t comprobacion_valor1,
                                                            qzbool con_textos_unidades1, Editud2_t** out1,
                                                            double* valor2, uso_unidad_t* uso2,
                                                            uint32_t comprobacion_valor2, qzbool con_textos_unidades2,
                                                            Editud2_t** out2);

// Dates: the out argument receives the date component.

VORMIKA_API i_edit_t* pnpanel_ed_fecha_u(const char* nombre, const WCHAR* titulo, pnpanel_fecha_t* fecha,
                                         Componente_t** out);
/// Day and month only.
VORMIKA_API i_edit_t* pnpanel_ed_fecha_sin_anyo_u(const char* nombre, const WCHAR* titulo, pnpanel_fecha_t* fecha,
                                                  Componente_t** out);
/// A time value (seconds since 1970, UTC) edited as a local date.
VORMIKA_API i_edit_t* pnpanel_ed_timet_solo_fecha_u(const char* nombre, const WCHAR* titulo, int64_t* valor,
                                                    Componente_t** out);
/// A time value edited as a local date and time.
VORMIKA_API i_edit_t* pnpanel_ed_timet_fecha_y_hora_u(const char* nombre, const WCHAR* titulo, int64_t* valor,
                                                      Componente_t** out);

// Checks. A check may govern its companion (the value, button or panel of
// its row) by the visibility type `tipo`, and other rows (edit.h).

VORMIKA_API i_edit_t* pnpanel_ed_check_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                         Componente_t** out_check);
VORMIKA_API i_edit_t* pnpanel_ed_check_negrita_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                                 Componente_t** out_check);
VORMIKA_API i_edit_t* pnpanel_ed_check_con_linea_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                                   uint32_t tipo_linea_titulo, Componente_t** out_check);
VORMIKA_API i_edit_t* pnpanel_ed_check_negrita_con_linea_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                                           uint32_t tipo_linea_titulo, Componente_t** out_check);
VORMIKA_API i_edit_t* pnpanel_ed_check_sin_alineacion_completa_u(const char* nombre, const WCHAR* texto,
                                                                 qzbool* valor_check, Componente_t** out_check);
/// A check laid out in a table of its own.
VORMIKA_API i_edit_t* pnpanel_ed_check_suelto_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                                Componente_t** out_check);
VORMIKA_API i_edit_t* pnpanel_ed_check(const char* nombre, const char* texto, qzbool* valor_check,
                                       Componente_t** out_check);
VORMIKA_API i_edit_t* pnpanel_ed_check_negrita(const char* nombre, const char* texto, qzbool* valor_check,
                                               Componente_t** out_check);
VORMIKA_API i_edit_t* pnpanel_ed_check_con_linea(const char* nombre, const char* texto, qzbool* valor_check,
                                                 uint32_t tipo_linea_titulo, Componente_t** out_check);
VORMIKA_API i_edit_t* pnpanel_ed_check_negrita_con_linea(const char* nombre, const char* texto, qzbool* valor_check,
                                                         uint32_t tipo_linea_titulo, Componente_t** out_check);
VORMIKA_API i_edit_t* pnpanel_ed_check_suelto(const char* nombre, const char* texto, qzbool* valor_check,
                                              Componente_t** out_check);
/// A check whose context menu returns it to `valor_defecto`;
/// `estado_defecto` is the address of the program-level variable (or null).
VORMIKA_API i_edit_t* pnpanel_ed_check_con_valor_defecto_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                                           qzbool valor_defecto, qzbool* estado_defecto,
                                                           Componente_t** out_check);

// Checks with a value beside them (or below, for the `_abajo` forms). The
// value's control is made as by the row of the same value; its title is the
// check's text unless the form takes one.

VORMIKA_API i_edit_t* pnpanel_ed_check_y_texto_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                                 pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                                 WCHAR** valor, uint16_t num_caracteres, EditText_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_check_y_texto_abajo_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                                       pnpanel_tipo_visibilidad_check_edit_t tipo,
                                                       Componente_t** out_check, const WCHAR* titulo, WCHAR** valor,
                                                       uint16_t num_caracteres, EditText_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_check_y_ulong_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                                 pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                                 uint32_t* valor, uint32_t minimo, uint32_t maximo, EditULong_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_check_y_ulong_con_texto_unidades_u(const char* nombre, const WCHAR* texto,
                                                                    qzbool* valor_check,
                                                                    pnpanel_tipo_visibilidad_check_edit_t tipo,
                                                                    Componente_t** out_check, uint32_t* valor,
                                                                    uint32_t minimo, uint32_t maximo,
                                                                    const WCHAR* texto_unidades, EditULong_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_check_y_ulong_abajo_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                                       pnpanel_tipo_visibilidad_check_edit_t tipo,
                                                       Componente_t** out_check, const WCHAR* titulo, uint32_t* valor,
                                                       uint32_t minimo, uint32_t maximo, EditULong_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_check_y_double_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                                  pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                                  double* valor, double minimo, double maximo, uint32_t unidad,
                                                  double precision, EditDouble_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_check_y_double_derecha_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                                          pnpanel_tipo_visibilidad_check_edit_t tipo,
                                                          Componente_t** out_check, const WCHAR* titulo, double* valor,
                                                          double minimo, double maximo, uint32_t unidad,
                                                          double precision, EditDouble_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_check_y_double_abajo_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                                        pnpanel_tipo_visibilidad_check_edit_t tipo,
                                                        Componente_t** out_check, const WCHAR* titulo, double* valor,
                                                        double minimo, double maximo, uint32_t unidad, double precision,
                                                        EditDouble_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_check_y_double_sinconv_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                                          pnpanel_tipo_visibilidad_check_edit_t tipo,
                                                          Componente_t** out_check, double* valor, double minimo,
                                                          double maximo, const WCHAR* texto_unidades, double precision,
                                                          EditDouble_t** out);
VORMIKA_API i_edit_t*
pnpanel_ed_check_y_double_derecha_sinconv_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                            pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                            const WCHAR* titulo, double* valor, double minimo, double maximo,
                                            const WCHAR* texto_unidades, double precision, EditDouble_t** out);
VORMIKA_API i_edit_t* pnpanel_nousar_ed_check_y_double_ud_u(
    const char* nombre, const WCHAR* texto, qzbool* valor_check, pnpanel_tipo_visibilidad_check_edit_t tipo,
    Componente_t** out_check, double* valor, pnpanel_func_crea_udusada_t func_crea_udusada,
    pnpanel_func_crea_edit_udusada_t func_crea_edit_udusada, pnpanel_func_dato_udusada_t func_dato_udusada,
    pnpanel_func_num_caracteres_udusada_t func_num_caracteres_udusada, void** out);
VORMIKA_API i_edit_t* pnpanel_nousar_ed_check_y_double_ud(
    const char* nombre, const char* texto, qzbool* valor_check, pnpanel_tipo_visibilidad_check_edit_t tipo,
    Componente_t** out_check, double* valor, pnpanel_func_crea_udusada_t func_crea_udusada,
    pnpanel_func_crea_edit_udusada_t func_crea_edit_udusada, pnpanel_func_dato_udusada_t func_dato_udusada,
    pnpanel_func_num_caracteres_udusada_t func_num_caracteres_udusada, void** out);
/// A unit-use double beside the check, titled by the check's text.
VORMIKA_API i_edit_t* pnpanel_nousar_ed_check_y_double_udc_u(const char* nombre, const WCHAR* texto,
                                                             qzbool* valor_check,
                                                             pnpanel_tipo_visibilidad_check_edit_t tipo,
                                                             Componente_t** out_check, double* valor, uso_unidad_t* uso,
                                                             uint32_t comprobacion_valor, qzbool con_textos_unidades,
                                                             Editud2_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_check_y_fecha_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                                 pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                                 pnpanel_fecha_t* fecha, Componente_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_check_y_fecha_abajo_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                                       pnpanel_tipo_visibilidad_check_edit_t tipo,
                                                       Componente_t** out_check, const WCHAR* titulo,
                                                       pnpanel_fecha_t* fecha, Componente_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_check_y_ulong(const char* nombre, const char* texto, qzbool* valor_check,
                                               pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                               uint32_t* valor, uint32_t minimo, uint32_t maximo, EditULong_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_check_y_ulong_abajo(const char* nombre, const char* texto, qzbool* valor_check,
                                                     pnpanel_tipo_visibilidad_check_edit_t tipo,
                                                     Componente_t** out_check, const char* titulo, uint32_t* valor,
                                                     uint32_t minimo, uint32_t maximo, EditULong_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_check_y_ulong_con_texto_unidades(const char* nombre, const char* texto,
                                                                  qzbool* valor_check,
                                                                  pnpanel_tipo_visibilidad_check_edit_t tipo,
                                                                  Componente_t** out_check, uint32_t* valor,
                                                                  uint32_t minimo, uint32_t maximo,
                                                                  const char* texto_unidades, EditULong_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_check_y_double(const char* nombre, const char* texto, qzbool* valor_check,
                                                pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                                double* valor, double minimo, double maximo, uint32_t unidad,
                                                double precision, EditDouble_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_check_y_double_derecha(const char* nombre, const char* texto, qzbool* valor_check,
                                                        pnpanel_tipo_visibilidad_check_edit_t tipo,
                                                        Componente_t** out_check, const char* titulo, double* valor,
                                                        double minimo, double maximo, uint32_t unidad, double precision,
                                                        EditDouble_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_check_y_double_abajo(const char* nombre, const char* texto, qzbool* valor_check,
                                                      pnpanel_tipo_visibilidad_check_edit_t tipo,
                                                      Componente_t** out_check, const char* titulo, double* valor,
                                                      double minimo, double maximo, uint32_t unidad, double precision,
                                                      EditDouble_t** out);
VORMIKA_API i_edit_t* pnpanel_ed_check_y_double_sinconv(const char* nombre, const char* texto, qzbool* valor_check,
                                                        pnpanel_tipo_visibilidad_check_edit_t tipo,
                                                        Componente_t** out_check, double* valor, double minimo,
                                                        double maximo, const char* texto_unidades, double precision,
                                                        EditDouble_t** out);

// Checks and static texts with an edit button. The button is made at once;
// its text, icon and tooltip are given when the form is built. Icons and
// callbacks belong to the row.

VORMIKA_API i_edit_t* pnpanel_ed_check_y_boton_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                                 pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                                 Imagen_t* icono, const WCHAR* texto_boton, const WCHAR* texto_tooltip,
                                                 callback_t* callback_boton, Componente_t** out_boton);
/// The icon comes from `callback_icono` whenever the button is refreshed.
VORMIKA_API i_edit_t* pnpanel_ed_check_y_boton_icono_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                                       pnpanel_tipo_visibilidad_check_edit_t tipo,
                                                       Componente_t** out_check, callback_t* callback_icono,
                                                       const WCHAR* texto_boton, const WCHAR* texto_tooltip,
                                                       callback_t* callback_boton, Componente_t** out_boton);
VORMIKA_API i_edit_t* pnpanel_ed_check_y_boton_callback_texto_u(
    const char* nombre, const WCHAR* texto, qzbool* valor_check, pnpanel_tipo_visibilidad_check_edit_t tipo,
    Componente_t** out_check, Imagen_t* icono, const WCHAR* texto_boton, callback_t* callback_texto_u,
    const WCHAR* texto_tooltip, callback_t* callback_boton, Componente_t** out_boton);
VORMIKA_API i_edit_t* pnpanel_ed_check_y_boton(const char* nombre, const char* texto, qzbool* valor_check,
                                               pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                               Imagen_t* icono, const char* texto_boton, const char* texto_tooltip,
                                               callback_t* callback_boton, Componente_t** out_boton);
/// A null text gives an empty static text.
VORMIKA_API i_edit_t* pnpanel_ed_sttext_y_boton_u(const char* nombre, const WCHAR* texto, Imagen_t* icono,
                                                  const WCHAR* texto_boton, const WCHAR* texto_tooltip,
                                                  callback_t* callback_boton, Componente_t** out_boton);
/// The button's text comes from `callback_texto_u`.
VORMIKA_API i_edit_t* pnpanel_ed_sttext_y_boton_edicion_u(const char* nombre, const WCHAR* texto, Imagen_t* icono,
                                                          const WCHAR* texto_tooltip, callback_t* callback_boton,
                                                          callback_t* callback_texto_u, Componente_t** out_boton);
VORMIKA_API i_edit_t* pnpanel_ed_sttext_y_boton(const char* nombre, const char* texto, Imagen_t* icono,
                                                const char* texto_boton, const char* texto_tooltip,
                                                callback_t* callback_boton, Componente_t** out_boton);
/// The button's text comes from `callback_texto` as an ANSI text.
VORMIKA_API i_edit_t* pnpanel_ed_sttext_y_boton_edicion(const char* nombre, const char* texto, Imagen_t* icono,
                                                        const char* texto_tooltip, callback_t* callback_boton,
                                                        callback_t* callback_texto, Componente_t** out_boton);

// Checks and static texts with a panel. Panels belong to the form once the
// row is laid out; a null panel places nothing. `alineacion_panel` 0 or 2
// aligns the panel as the value rows, 1 as the text rows.

VORMIKA_API i_edit_t* pnpanel_ed_check_y_panel_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                                 pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                                 Panel_t* panel, uint32_t alineacion_panel);
VORMIKA_API i_edit_t* pnpanel_ed_check_y_panel_ex_u(const char* nombre, const WCHAR* texto, qzbool* valor_check,
                                                    pnpanel_tipo_visibilidad_check_edit_t tipo,
                                                    Componente_t** out_check, Panel_t* panel, uint32_t alineacion_panel,
                                                    uint32_t posicion_edit);
VORMIKA_API i_edit_t* pnpanel_ed_check_y_panel_con_unidades_u(const char* nombre, const WCHAR* texto,
                                                              qzbool* valor_check,
                                                              pnpanel_tipo_visibilidad_check_edit_t tipo,
                                                              Componente_t** out_check, Panel_t* panel,
                                                              uint32_t alineacion_panel, const WCHAR* texto_unidades);
VORMIKA_API i_edit_t* pnpanel_ed_check_y_panel(const char* nombre, const char* texto, qzbool* valor_check,
                                               pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                               Panel_t* panel, uint32_t alineacion_panel);
VORMIKA_API i_edit_t* pnpanel_ed_check_y_panel_ex(const char* nombre, const char* texto, qzbool* valor_check,
                                                  pnpanel_tipo_visibilidad_check_edit_t tipo, Componente_t** out_check,
                                                  Panel_t* panel, uint32_t alineacion_panel, uint32_t posicion_edit);
/// Shows `panel_activado` while ticked and `panel_desactivado` otherwise.
VORMIKA_API i_edit_t* pnpanel_ed_check_y_panel_activado_desactivado_u(
    const char* nombre, const WCHAR* texto, qzbool* valor_check, Componente_t** out_check, Panel_t* panel_activado,
    Panel_t* panel_desactivado, uint32_t alineacion_panel, uint32_t posicion_edit);
VORMIKA_API i_edit_t* pnpanel_ed_check_y_panel_activado_desactivado(const char* nombre, const char* texto,
                                                                    qzbool* valor_check, Componente_t** out_check,
                                                                    Panel_t* panel_activado, Panel_t* panel_desactivado,
                                                                    uint32_t alineacion_panel, uint32_t posicion_edit);
/// The same with a default value for the check.
VORMIKA_API i_edit_t* pnpanel_ed_check_con_valor_defecto_y_panel_activado_desactivado_u(
    const char* nombre, const WCHAR* texto, qzbool* valor_check, qzbool valor_defecto, qzbool* estado_defecto,
    Componente_t** out_check, Panel_t* panel_activado, Panel_t* panel_desactivado, uint32_t alineacion_panel,
    uint32_t posicion_edit);
/// A static text (null allowed) beside the caller's panel.
VORMIKA_API i_edit_t* pnpanel_ed_sttext_y_panel_u(const WCHAR* texto, Panel_t* panel, uint32_t alineacion_panel);
VORMIKA_API i_edit_t* pnpanel_ed_sttext_y_panel_con_unidades_u(const WCHAR* texto, Panel_t* panel,
                                                               uint32_t alineacion_panel, const WCHAR* texto_unidades);
/// The same with an icon before the text (taken over).
VORMIKA_API i_edit_t* pnpanel_ed_icono_sttext_y_panel_u(Imagen_t* icono, const WCHAR* texto, Panel_t* panel,
                                                        uint32_t alineacion_panel);
VORMIKA_API i_edit_t* pnpanel_ed_sttext_y_panel(const char* texto, Panel_t* panel, uint32_t alineacion_panel);
VORMIKA_API i_edit_t* pnpanel_ed_icono_sttext_y_panel(Imagen_t* icono, const char* texto, Panel_t* panel,
                                                      uint32_t alineacion_panel);
