// Callback objects.
//
// A callback launched with a datum runs on a copy of its block with the
// datum in the first 8-byte value: the block itself stays as it was built,
// so a later launch, or a launch from inside the function, finds it intact.
#include "platform/rellamo.h"

#include "host/base/interno.h"
#include "platform/qzarmem.h"
#include "support/check.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

VK_MODULO("rellamo (host)")

struct callback_t
{
    vk_func_callback_t funcion;
    bloque_parametros_t* bloque;
};

namespace {

// Runs the function on a copy of the block whose leading 8-byte values hold
// the data.
void* lanza_con_datos(callback_t* callback, std::initializer_list<const void*> datos)
{
    REQUIRE_OR(callback != nullptr, nullptr);
    const size_t delante = datos.size() * sizeof(uint64_t);
    const size_t tamanyo = qzarspy_bloque_tamanyo(callback->bloque);
    // A function without parameters has a null block; it gets the data alone.
    REQUIRE_OR(callback->bloque == nullptr || tamanyo >= delante, nullptr);
    std::vector<uint8_t> bytes(std::max(tamanyo, delante));
    if (tamanyo != 0)
        std::memcpy(bytes.data(), qzarspy_bloque_bytes(callback->bloque), tamanyo);
    size_t desplazamiento = 0;
    for (const void* dato : datos) {
        const auto bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(dato));
        std::memcpy(bytes.data() + desplazamiento, &bits, sizeof bits);
        desplazamiento += sizeof bits;
    }
    const uint32_t num_valores = callback->bloque == nullptr ? static_cast<uint32_t>(datos.size())
                                                             : qzarspy_bloque_num_valores(callback->bloque);
    bloque_parametros_t* copia = qzarspy_nousar_bloque_crea(bytes.data(), bytes.size(), num_valores);
    void* resultado = callback->funcion(copia);
    qzarspy_bloque_destruye(&copia);
    return resultado;
}

void* lanza_con_dato(callback_t* callback, void* dato)
{
    return lanza_con_datos(callback, {dato});
}

void* lanza(callback_t* callback)
{
    REQUIRE_OR(callback != nullptr, nullptr);
    return callback->funcion(callback->bloque);
}

} // namespace

callback_t* callback_nousar_crea(vk_func_callback_t funcion, bloque_parametros_t* bloque)
{
    if (funcion == nullptr) {
        // The block was handed over all the same.
        qzarspy_bloque_destruye(&bloque);
        REPORT_TEXT("(funcion) != NULL");
        return nullptr;
    }
    return vk_host::crea<callback_t>(funcion, bloque);
}

void callback_nousar_destruye(callback_t** callback)
{
    REQUIRE(callback != nullptr);
    if (*callback == nullptr)
        return;
    qzarspy_bloque_destruye(&(*callback)->bloque);
    vk_host::destruye(callback);
}

void callback_nousar_lanza_void(callback_t* callback)
{
    lanza(callback);
}

void callback_nousar_lanza_void_dato(callback_t* callback, void* dato)
{
    lanza_con_dato(callback, dato);
}

void* callback_nousar_lanza_puntero(callback_t* callback)
{
    return lanza(callback);
}

void* callback_nousar_lanza_puntero_dato(callback_t* callback, void* dato)
{
    return lanza_con_dato(callback, dato);
}

qzbool callback_nousar_lanza_qzbool_dato(callback_t* callback, void* dato)
{
    return static_cast<qzbool>(reinterpret_cast<uintptr_t>(lanza_con_dato(callback, dato)));
}

qzbool callback_nousar_lanza_qzbool_const_dato_ST_dato_ST(callback_t* callback, const void* dato1, void* dato2)
{
    return static_cast<qzbool>(reinterpret_cast<uintptr_t>(lanza_con_datos(callback, {dato1, dato2})));
}

void callback_nousar_lanza_void_const_dato_ST_dato_ST(callback_t* callback, const void* dato1, void* dato2)
{
    lanza_con_datos(callback, {dato1, dato2});
}
