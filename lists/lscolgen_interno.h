// The typed column record and what its files share: the walk to the
// sub-structure, the cell functions the factory hands the list, the cell
// button and the per-cell tooltips.
#pragma once

#include "vormika/lscolgen.h"

#include "support/memory.h"
#include "support/text.h"

#include "platform/velkit/edit.h"

namespace vk::lscolgen {
/// A new column record of `tipo` with every field at its default; the texts
/// are copied (the tooltip may be null). Every typed constructor starts here.
/// The record is the caller's, destroyed with lscolgen_destruye once the list
/// it became a column of is gone.
lscolgen_t* lscolgen_crea_columna_generica(const WCHAR* titulo, const WCHAR* tooltip_opcional, uint32_t tipo,
                                           size_t offset_estructura);
} // namespace vk::lscolgen

struct lscolgen_t
{
    vk::OwnedWide titulo;
    vk::OwnedWide tooltip_opcional;
    qzbool unidades_en_cabecera = FALSO;
    lscolgen_func_tooltip_t func_tooltip = nullptr;
    qzbool se_establece_como_boton = FALSO;
    callback_t* callback_para_celda_boton = nullptr;
    lscolgen_func_es_boton_visible_t func_es_boton_visible_en_celda = nullptr;
    qzbool es_editable = CIERTO;
    qzbool opcion_columna = CIERTO;
    uint32_t tipo = 0;
    double minimo = 0.0;
    double maximo = 0.0;
    double precision = 0.0;
    uint32_t unidad = VK_SIN_UNIDAD;
    uso_unidad_t* uso_unidad = nullptr;
    qzbool con_control_signo = FALSO;
    uint32_t tipo_control_signo = 65535;
    uint32_t minimo_ulong = 0;
    uint32_t maximo_ulong = 0;
    int32_t minimo_long = 0;
    int32_t maximo_long = 0;
    vk::OwnedULongs valores_enum;
    vk::OwnedTexts textos_popup;
    callback_t* callback_get_double = nullptr;
    callback_t* callback_set_double = nullptr;

    lscolgen_func_get_double_t func_get_double = nullptr;
    lscolgen_func_set_double_t func_set_double = nullptr;
    lscolgen_func_es_valido_double_t func_es_valido_double = nullptr;
    lscolgen_func_es_editable_t func_es_editable_double = nullptr;
    lscolgen_func_get_double_dato_extra_t func_get_double_dato_extra = nullptr;
    lscolgen_func_set_double_dato_extra_t func_set_double_dato_extra = nullptr;
    lscolgen_func_es_valido_double_dato_extra_t func_es_valido_double_dato_extra = nullptr;
    lscolgen_func_es_editable_dato_extra_t func_es_editable_double_dato_extra = nullptr;
    lscolgen_func_get_cadena_t func_get_cadena = nullptr;
    lscolgen_func_set_cadena_t func_set_cadena = nullptr;
    lscolgen_func_es_valido_cadena_t func_es_valido_cadena = nullptr;
    lscolgen_func_get_cadena_u_t func_get_cadena_u = nullptr;
    lscolgen_func_set_cadena_u_t func_set_cadena_u = nullptr;
    lscolgen_func_es_valido_cadena_u_t func_es_valido_cadena_u = nullptr;
    lscolgen_func_compara_t func_compara = nullptr;
    lscolgen_func_get_ulong_t func_get_ulong = nullptr;
    lscolgen_func_set_ulong_t func_set_ulong = nullptr;
    lscolgen_func_es_valido_ulong_t func_es_valido_ulong = nullptr;
    lscolgen_func_get_ulong_dato_extra_t func_get_ulong_dato_extra = nullptr;
    lscolgen_func_set_ulong_dato_extra_t func_set_ulong_dato_extra = nullptr;
    lscolgen_func_es_valido_ulong_dato_extra_t func_es_valido_ulong_dato_extra = nullptr;
    lscolgen_func_get_long_t func_get_long = nullptr;
    lscolgen_func_set_long_t func_set_long = nullptr;
    lscolgen_func_es_valido_long_t func_es_valido_long = nullptr;
    lscolgen_func_get_long_dato_extra_t func_get_long_dato_extra = nullptr;
    lscolgen_func_set_long_dato_extra_t func_set_long_dato_extra = nullptr;
    lscolgen_func_es_valido_long_dato_extra_t func_es_valido_long_dato_extra = nullptr;
    lscolgen_func_get_bool_t func_get_bool = nullptr;
    lscolgen_func_set_bool_t func_set_bool = nullptr;
    lscolgen_func_es_valido_bool_t func_es_valido_bool = nullptr;
    lscolgen_func_es_editable_t func_es_editable_bool = nullptr;
    lscolgen_func_get_bool_dato_extra_t func_get_bool_dato_extra = nullptr;
    lscolgen_func_set_bool_dato_extra_t func_set_bool_dato_extra = nullptr;
    lscolgen_func_es_valido_bool_dato_extra_t func_es_valido_bool_dato_extra = nullptr;
    lscolgen_func_es_editable_dato_extra_t func_es_editable_bool_dato_extra = nullptr;
    lscolgen_func_get_cbfecha_t func_get_cbfecha = nullptr;
    lscolgen_func_get_texto_t func_get_texto = nullptr;
    lscolgen_func_get_texto_u_t func_get_texto_u = nullptr;

    size_t offset_estructura = 0;
    vk::OwnedULongs subestructuras;
    void* dato_extra = nullptr;
    lscolgen_func_destruye_dato_extra_t func_destruye_dato_extra = nullptr;
    lscolgen_func_se_puede_finalizar_t func_se_puede_finalizar = nullptr;
};

VK_TYPE_TAG(lscolgen_t);

namespace vk::lscolgen {

/// The end of the record's chain of pointer fields, starting at `estructura`.
void* lscolgen_obtiene_subestructura(const lscolgen_t* columna, void* estructura);
/// The sub-structure of row `fila` of `lista`, through the structure pointer
/// at `offset` of the row; null for a row outside the list.
void* subestructura_de_fila(const lscolgen_t* columna, Lista_t* lista, uint32_t fila, size_t offset);

/// The list column of a record (the factory).
Columna_t* lscolgen_crea_columna_lista(lscolgen_t* columna, size_t offset_estructura,
                                       vk_lista_fila_a_estructura_t fila_a_estructura, uint32_t no_editable);

/// Wires the record's per-cell tooltips on `columna` of `lista`.
void pon_tooltip_celda(lscolgen_t* columna_generica, size_t offset_estructura, Lista_t* lista, Columna_t* columna);
/// The action receiver of a column whose cells show a button.
ReceptorAccion_t* receptor_boton_celda(lscolgen_t* columna_generica, size_t offset_estructura);
/// Whether the button shows in row `fila`: asks the record's function.
qzbool es_boton_visible(void* columna_generica, uint32_t fila);

// The cell functions of each type, as the list calls them: `dato` is the
// structure of the row, `registro` the record.
namespace celdas {
double get_double(void* dato, void* registro);
void set_double(void* dato, void* registro, double valor);
qzbool valido_double(double valor, void* registro, WCHAR** msg);
qzbool editable_double(void* dato, void* registro);

WCHAR* get_udc(void* dato, void* registro);
void set_udc(void* dato, void* registro, const WCHAR* texto);
qzbool valido_udc(const WCHAR* texto, void* registro, WCHAR** msg);

char* get_cadena(void* dato, void* registro);
void set_cadena(void* dato, void* registro, const char* texto);
qzbool valido_cadena(const char* texto, void* registro, WCHAR** msg);
WCHAR* get_cadena_u(void* dato, void* registro);
void set_cadena_u(void* dato, void* registro, const WCHAR* texto);
qzbool valido_cadena_u(const WCHAR* texto, void* registro, WCHAR** msg);

uint32_t get_enum(void* dato, void* registro);
void set_enum(void* dato, void* registro, uint32_t posicion);
qzbool valido_enum(uint32_t posicion, void* registro, WCHAR** msg);
uint32_t get_ulong(void* dato, void* registro);
void set_ulong(void* dato, void* registro, uint32_t valor);
qzbool valido_ulong(uint32_t valor, void* registro, WCHAR** msg);
int32_t get_long(void* dato, void* registro);
void set_long(void* dato, void* registro, int32_t valor);
qzbool valido_long(int32_t valor, void* registro, WCHAR** msg);

qzbool get_bool(void* dato, void* registro);
void set_bool(void* dato, void* registro, qzbool valor);
qzbool valido_bool(qzbool valor, void* registro, WCHAR** msg);
qzbool editable_bool(void* dato, void* registro);

const struct tm* get_fecha(void* dato, void* registro);
void set_fecha(void* dato, void* registro, const struct tm* fecha);

WCHAR* get_callback(void* dato, void* registro);
void set_callback(void* dato, void* registro, const WCHAR* texto);
qzbool valido_callback(const WCHAR* texto, void* registro, WCHAR** msg);

/// The order of two rows for types 0 to 11.
int lscolgen_compara_filas(void* dato1, void* dato2, void* registro);
/// The order of two rows of a callback column, on the held values.
int lscolgen_compara_double_callback(void* dato1, void* dato2, void* registro);
} // namespace celdas

} // namespace vk::lscolgen
