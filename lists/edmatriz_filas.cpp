// The rows of a matrix editor: made from the caller's flat array, copied,
// compared and destroyed for the list, exchanged with the clipboard, and
// written back.
#include "lists/edmatriz_interno.h"

#include "support/check.h"
#include "support/text.h"

#include "platform/fundal.h"
#include "platform/qzarstr.h"

#include <algorithm>
#include <cmath>

VK_MODULO("edmatriz (VORMIKA.DLL)")

namespace vk::edmatriz {

void destruye_cadena(void** elemento)
{
    auto** celda = reinterpret_cast<dat_cadena**>(elemento);
    REQUIRE_TEXT_OR(celda != nullptr, "(dat_cadena) != NULL", );
    REQUIRE_TEXT_OR(*celda != nullptr, "(*dat_cadena) != NULL", );
    vk::destroy(celda);
}

void destruye_double(void** elemento)
{
    auto** celda = reinterpret_cast<dat_double**>(elemento);
    REQUIRE_TEXT_OR(celda != nullptr, "(dat_double) != NULL", );
    vk::destroy(celda);
}

namespace {

/// Decimals of the numbers copied to the clipboard.
constexpr uint32_t decimales_portapapeles = 7;

// Cells.

void* copia_cadena(const void* elemento)
{
    const auto* celda = static_cast<const dat_cadena*>(elemento);
    REQUIRE_TEXT_OR(celda != nullptr, "(dat_cadena) != NULL", nullptr);
    auto* copia = vk::make<dat_cadena>();
    copia->texto.reset(vk::copy_or_null(celda->texto));
    copia->compatible = celda->compatible;
    return copia;
}

void* copia_double(const void* elemento)
{
    const auto* celda = static_cast<const dat_double*>(elemento);
    REQUIRE_TEXT_OR(celda != nullptr, "(dat_double) != NULL", nullptr);
    auto* copia = vk::make<dat_double>();
    *copia = *celda;
    return copia;
}

qzbool cadenas_iguales(const void* a, const void* b)
{
    const auto* dato1 = static_cast<const dat_cadena*>(a);
    const auto* dato2 = static_cast<const dat_cadena*>(b);
    REQUIRE_NOT_NULL_OR(dato1, FALSO);
    REQUIRE_NOT_NULL_OR(dato2, FALSO);
    return widestr_iguales(dato1->texto, dato2->texto);
}

/// Values kept at a precision of 10 × Eps or coarser that differ by less
/// than Eps are one value.
qzbool doubles_iguales(const void* a, const void* b)
{
    const auto* dato1 = static_cast<const dat_double*>(a);
    const auto* dato2 = static_cast<const dat_double*>(b);
    REQUIRE_NOT_NULL_OR(dato1, FALSO);
    REQUIRE_NOT_NULL_OR(dato2, FALSO);
    return std::fabs(dato1->valor - dato2->valor) < Eps ? CIERTO : FALSO;
}

// Rows.

template <class L>
L* nueva_fila(const char* titulo)
{
    auto* linea = vk::make<L>();
    linea->titulo = titulo;
    return linea;
}

void* copia_linea_QZBOOLs(const void* elemento)
{
    const auto* linea = static_cast<const i_linea_QZBOOLs_t*>(elemento);
    REQUIRE_NOT_NULL_OR(linea, nullptr);
    auto* copia = nueva_fila<i_linea_QZBOOLs_t>(linea->titulo);
    copia->celdas.reset(arr_CopiaBOOL(linea->celdas));
    return copia;
}

void* copia_linea_cadenas(const void* elemento)
{
    const auto* linea = static_cast<const i_linea_cadenas_t*>(elemento);
    REQUIRE_NOT_NULL_OR(linea, nullptr);
    auto* copia = nueva_fila<i_linea_cadenas_t>(linea->titulo);
    copia->celdas.reset(arr_CopiaEstructurasConTipo(linea->celdas, &copia_cadena));
    return copia;
}

void* copia_linea_doubles(const void* elemento)
{
    const auto* linea = static_cast<const i_linea_doubles_t*>(elemento);
    REQUIRE_NOT_NULL_OR(linea, nullptr);
    auto* copia = nueva_fila<i_linea_doubles_t>(linea->titulo);
    copia->celdas.reset(arr_CopiaEstructurasConTipo(linea->celdas, &copia_double));
    return copia;
}

void destruye_linea_QZBOOLs(void** elemento)
{
    auto** linea = reinterpret_cast<i_linea_QZBOOLs_t**>(elemento);
    REQUIRE_NOT_NULL(linea);
    REQUIRE_NOT_NULL(*linea);
    vk::destroy(linea);
}

void destruye_linea_cadenas(void** elemento)
{
    auto** linea = reinterpret_cast<i_linea_cadenas_t**>(elemento);
    REQUIRE_NOT_NULL(linea);
    REQUIRE_NOT_NULL(*linea);
    vk::destroy(linea);
}

void destruye_linea_doubles(void** elemento)
{
    auto** linea = reinterpret_cast<i_linea_doubles_t**>(elemento);
    REQUIRE_NOT_NULL(linea);
    REQUIRE_NOT_NULL(*linea);
    vk::destroy(linea);
}

qzbool compara_linea_QZBOOLs(const void* a, const void* b)
{
    const auto* linea1 = static_cast<const i_linea_QZBOOLs_t*>(a);
    const auto* linea2 = static_cast<const i_linea_QZBOOLs_t*>(b);
    REQUIRE_NOT_NULL_OR(linea1, FALSO);
    REQUIRE_NOT_NULL_OR(linea2, FALSO);
    return arr_SonIgualesBOOL(linea1->celdas, linea2->celdas);
}

qzbool compara_linea_cadenas(const void* a, const void* b)
{
    const auto* linea1 = static_cast<const i_linea_cadenas_t*>(a);
    const auto* linea2 = static_cast<const i_linea_cadenas_t*>(b);
    REQUIRE_NOT_NULL_OR(linea1, FALSO);
    REQUIRE_NOT_NULL_OR(linea2, FALSO);
    return arr_SonIgualesPunteroConTipo(linea1->celdas, linea2->celdas, &cadenas_iguales);
}

qzbool compara_linea_doubles(const void* a, const void* b)
{
    const auto* linea1 = static_cast<const i_linea_doubles_t*>(a);
    const auto* linea2 = static_cast<const i_linea_doubles_t*>(b);
    REQUIRE_NOT_NULL_OR(linea1, FALSO);
    REQUIRE_NOT_NULL_OR(linea2, FALSO);
    return arr_SonIgualesPunteroConTipo(linea1->celdas, linea2->celdas, &doubles_iguales);
}

qzbool compatible(const Opciones& o, uint32_t k)
{
    return o.compatibles != nullptr ? arr_GetBOOL(o.compatibles, k) : CIERTO;
}

uint32_t color(const Opciones& o, uint32_t k)
{
    return o.colores != nullptr ? arr_GetULong(o.colores, k) : vk_color_lista::ninguno;
}

uint32_t num_valores(const Opciones& o)
{
    switch (o.tipo) {
    case TipoMatriz::booleanos: return arr_NumElemsBOOL(o.booleanos);
    case TipoMatriz::cadenas: return arr_NumElemsCADENA_u(o.cadenas);
    case TipoMatriz::doubles: return arr_NumElemsDouble(o.doubles);
    }
    return 0;
}

} // namespace

Nombres nombres_de(TipoMatriz tipo)
{
    switch (tipo) {
    case TipoMatriz::booleanos: return {"i_linea_QZBOOLs_t", "struct i_linea_QZBOOLs_t", "edmatriz_QZBOOLs"};
    case TipoMatriz::cadenas: return {"i_linea_cadenas_t", "struct i_linea_cadenas_t", "edmatriz_cadenas"};
    case TipoMatriz::doubles: return {"i_linea_doubles_t", "struct i_linea_doubles_t", "edmatriz_doubles"};
    }
    REPORT_UNHANDLED();
    return {"", "", ""};
}

ArrPuntero crea_filas(const Opciones& o)
{
    REQUIRE_NOT_NULL_OR(o.titulos_filas, nullptr);
    REQUIRE_NOT_NULL_OR(o.titulos_columnas, nullptr);
    const uint32_t num_filas = arr_NumElemsCADENA(o.titulos_filas);
    const uint32_t num_columnas = arr_NumElemsCADENA(o.titulos_columnas);
    const uint32_t num_columnas_editables = num_columnas;
    REQUIRE_OR(num_columnas_editables > 0, nullptr);
    const uint64_t num_valores = vk::edmatriz::num_valores(o);
    REQUIRE_TEXT_OR(num_valores == static_cast<uint64_t>(num_filas) * num_columnas,
                    "num_valores == num_filas * num_columnas", nullptr);
    const uint64_t num_celdas = num_valores;
    if (o.compatibles != nullptr)
        REQUIRE_OR(arr_NumElemsBOOL(o.compatibles) >= num_celdas, nullptr);
    if (o.colores != nullptr)
        REQUIRE_OR(arr_NumElemsULong(o.colores) >= num_celdas, nullptr);

    const Nombres nombres = nombres_de(o.tipo);
    ArrPuntero filas = arr_CreaPunteroConTipo(0, nombres.tipo_fila);
    uint32_t k = 0;
    for (uint32_t i = 0; i < num_filas; ++i) {
        const char* titulo = arr_GetCADENA(o.titulos_filas, i);
        switch (o.tipo) {
        case TipoMatriz::booleanos: {
            auto* linea = nueva_fila<i_linea_QZBOOLs_t>(titulo);
            linea->celdas.reset(arr_CreaBOOL(num_columnas));
            for (uint32_t j = 0; j < num_columnas; ++j, ++k)
                arr_SetBOOL(linea->celdas, j, arr_GetBOOL(o.booleanos, k));
            arr_AppendPunteroConTipo(filas, linea, nombres.tipo_fila);
            break;
        }
        case TipoMatriz::cadenas: {
            auto* linea = nueva_fila<i_linea_cadenas_t>(titulo);
            linea->celdas.reset(arr_CreaPunteroConTipo(0, tipo_dat_cadena));
            for (uint32_t j = 0; j < num_columnas; ++j, ++k) {
                auto* celda = vk::make<dat_cadena>();
                const WCHAR* texto = arr_GetCADENA_u(o.cadenas, k);
                celda->texto.reset(vk::copy_or_empty(texto));
                celda->compatible = compatible(o, k);
                arr_AppendPunteroConTipo(linea->celdas, celda, tipo_dat_cadena);
            }
            arr_AppendPunteroConTipo(filas, linea, nombres.tipo_fila);
            break;
        }
        case TipoMatriz::doubles: {
            auto* linea = nueva_fila<i_linea_doubles_t>(titulo);
            linea->celdas.reset(arr_CreaPunteroConTipo(0, tipo_dat_double));
            for (uint32_t j = 0; j < num_columnas; ++j, ++k) {
                auto* celda = vk::make<dat_double>();
                celda->valor = arr_GetDouble(o.doubles, k);
                celda->compatible = compatible(o, k);
                celda->color = color(o, k);
                arr_AppendPunteroConTipo(linea->celdas, celda, tipo_dat_double);
            }
            arr_AppendPunteroConTipo(filas, linea, nombres.tipo_fila);
            break;
        }
        }
    }
    return filas;
}

void escribe_filas(ArrPuntero filas, const Opciones& o)
{
    REQUIRE_NOT_NULL(filas);
    const char* tipo_fila = nombres_de(o.tipo).tipo_fila;
    const uint32_t num_filas = arr_NumElemsPuntero(filas);
    uint32_t k = 0;
    for (uint32_t i = 0; i < num_filas; ++i) {
        void* fila = arr_GetPunteroConTipo(filas, i, tipo_fila);
        REQUIRE_NOT_NULL(fila);
        if (o.tipo == TipoMatriz::booleanos) {
            const ArrBool celdas = static_cast<i_linea_QZBOOLs_t*>(fila)->celdas;
            for (uint32_t j = 0; j < arr_NumElemsBOOL(celdas); ++j, ++k)
                arr_SetBOOL(o.booleanos, k, arr_GetBOOL(celdas, j));
            continue;
        }
        const ArrPuntero celdas = celdas_de(fila, o.tipo);
        for (uint32_t j = 0; j < arr_NumElemsPuntero(celdas); ++j, ++k) {
            if (o.tipo == TipoMatriz::cadenas)
                arr_SetCADENA_u(o.cadenas, k,
                                static_cast<dat_cadena*>(arr_GetPunteroConTipo(celdas, j, tipo_dat_cadena))->texto);
            else
                arr_SetDouble(o.doubles, k,
                              static_cast<dat_double*>(arr_GetPunteroConTipo(celdas, j, tipo_dat_double))->valor);
        }
    }
}

void destruye_filas(ArrPuntero* filas, TipoMatriz tipo)
{
    arr_DestruyeEstructurasConTipo(filas, destruye_fila_de(tipo));
}

vk_func_copia_elemento_t copia_fila_de(TipoMatriz tipo)
{
    switch (tipo) {
    case TipoMatriz::booleanos: return &copia_linea_QZBOOLs;
    case TipoMatriz::cadenas: return &copia_linea_cadenas;
    case TipoMatriz::doubles: return &copia_linea_doubles;
    }
    return nullptr;
}

vk_func_destruye_elemento_t destruye_fila_de(TipoMatriz tipo)
{
    switch (tipo) {
    case TipoMatriz::booleanos: return &destruye_linea_QZBOOLs;
    case TipoMatriz::cadenas: return &destruye_linea_cadenas;
    case TipoMatriz::doubles: return &destruye_linea_doubles;
    }
    return nullptr;
}

vk_lista_compara_fila_t compara_fila_de(TipoMatriz tipo)
{
    switch (tipo) {
    case TipoMatriz::booleanos: return &compara_linea_QZBOOLs;
    case TipoMatriz::cadenas: return &compara_linea_cadenas;
    case TipoMatriz::doubles: return &compara_linea_doubles;
    }
    return nullptr;
}

ArrPuntero celdas_de(void* fila, TipoMatriz tipo)
{
    switch (tipo) {
    case TipoMatriz::cadenas: {
        auto* linea_cadenas = static_cast<i_linea_cadenas_t*>(fila);
        REQUIRE_NOT_NULL_OR(linea_cadenas, nullptr);
        return linea_cadenas->celdas;
    }
    case TipoMatriz::doubles: {
        auto* linea_doubles = static_cast<i_linea_doubles_t*>(fila);
        REQUIRE_NOT_NULL_OR(linea_doubles, nullptr);
        return linea_doubles->celdas;
    }
    case TipoMatriz::booleanos: break;
    }
    return nullptr;
}

ArrCADENA_u copia_al_portapapeles_cadenas(void* fila)
{
    ArrCADENA_u campos = arr_CreaCADENA_u(0);
    const ArrPuntero celdas = celdas_de(fila, TipoMatriz::cadenas);
    for (uint32_t j = 0; celdas != nullptr && j < arr_NumElemsPuntero(celdas); ++j)
        arr_AppendCADENA_u(campos, static_cast<dat_cadena*>(arr_GetPunteroConTipo(celdas, j, tipo_dat_cadena))->texto);
    return campos;
}

ArrCADENA_u copia_al_portapapeles_doubles(void* fila)
{
    ArrCADENA_u campos = arr_CreaCADENA_u(0);
    const ArrPuntero celdas = celdas_de(fila, TipoMatriz::doubles);
    for (uint32_t j = 0; celdas != nullptr && j < arr_NumElemsPuntero(celdas); ++j) {
        const auto* celda = static_cast<dat_double*>(arr_GetPunteroConTipo(celdas, j, tipo_dat_double));
        WCHAR* texto = datportap_cadena_dato_double(celda->valor, decimales_portapapeles);
        arr_AppendCADENAOriginal_u(campos, &texto);
    }
    return campos;
}

void actualiza_desde_portapapeles_cadenas(ArrCADENA_u campos, void* fila)
{
    const ArrPuntero celdas = celdas_de(fila, TipoMatriz::cadenas);
    REQUIRE_NOT_NULL(celdas);
    const uint32_t n = std::min(arr_NumElemsCADENA_u(campos), arr_NumElemsPuntero(celdas));
    for (uint32_t i = 0; i < n; ++i) {
        const WCHAR* campo = arr_GetCADENA_u(campos, i);
        if (datportap_dato_es_cadena(campo) != CIERTO)
            return;
        auto* celda = static_cast<dat_cadena*>(arr_GetPunteroConTipo(celdas, i, tipo_dat_cadena));
        celda->texto.reset(vk::copy_or_null(campo));
    }
}

void actualiza_desde_portapapeles_doubles(ArrCADENA_u campos, void* fila)
{
    const ArrPuntero celdas = celdas_de(fila, TipoMatriz::doubles);
    REQUIRE_NOT_NULL(celdas);
    const uint32_t n = std::min(arr_NumElemsCADENA_u(campos), arr_NumElemsPuntero(celdas));
    for (uint32_t i = 0; i < n; ++i) {
        const WCHAR* campo = arr_GetCADENA_u(campos, i);
        if (datportap_dato_es_double_u(campo) != CIERTO)
            return;
        static_cast<dat_double*>(arr_GetPunteroConTipo(celdas, i, tipo_dat_double))->valor =
            datportap_dato_double_u(campo);
    }
}

} // namespace vk::edmatriz
