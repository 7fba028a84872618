// Records tied to a component so that arrays, records and callback objects
// die with it.
#include "support/check.h"
#include "support/memory.h"

#include "vormika/rcpcomun.h"

#include "platform/rellamo.h"
#include "platform/serixa.h"
#include "platform/velkit/componente.h"

// Ties data to a component by registering it with comp_destruyeDato together with the function
// that will destroy it. Arrays, and data whose destructor needs an extra value, are first
// described in an i_dato_asociado_destruir_t record, which destruye_dato_asociado later takes
// apart: array first, then extra datum, then the record itself. Plain data and callbacks need no
// such record and are registered directly.
VK_MODULO("rcpcomun (VORMIKA.DLL)")

VK_TYPE_TAG(i_dato_asociado_destruir_t);

namespace {

constexpr const char* tipo_item = "struct rcpcomun_item_t *";
constexpr const char* tipo_callback = "struct callback_t *";

// The record is packed: its pointers are handed on from aligned locals.
void destruye_dato_extra(i_dato_asociado_destruir_t** dato_asociado_destruir)
{
    // Records made for an array carry no extra datum and leave here, which is why the destructor
    // is required only after this test.
    if ((*dato_asociado_destruir)->dato_extra == nullptr)
        return;
    REQUIRE_NOT_NULL((*dato_asociado_destruir)->func_destruye_dato_con_1extra);
    void* dato_extra = (*dato_asociado_destruir)->dato_extra;
    (*dato_asociado_destruir)->func_destruye_dato_con_1extra(&dato_extra, (*dato_asociado_destruir)->extra);
    (*dato_asociado_destruir)->dato_extra = dato_extra;
}

// The record itself is freed even when its extra datum could not be: that
// datum was the caller's mistake, the record is ours.
void destruye_dato_asociado(void** dato)
{
    // The toolkit hands over the address of its pointer as void**; it is the record that
    // ata_dato_asociado registered, so the cast gives back its real type.
    auto** dato_asociado_destruir = reinterpret_cast<i_dato_asociado_destruir_t**>(dato);
    REQUIRE_NOT_NULL(dato_asociado_destruir);
    REQUIRE_NOT_NULL(*dato_asociado_destruir);
    i_dato_asociado_destruir_t* registro = *dato_asociado_destruir;
    ArrPuntero array = registro->array;
    if (array != nullptr) {
        // The flag chooses how deep the destruction goes: CIERTO for an array whose elements are
        // arrays themselves, otherwise a flat array. In both cases func_destruye_elemento is the
        // function for the innermost elements.
        if (registro->es_array_de_arrays == CIERTO)
            arr_DestruyeEstructurasArrayConTipo(&array, registro->func_destruye_elemento);
        else
            arr_DestruyeEstructurasConTipo(&array, registro->func_destruye_elemento);
        registro->array = array;
    }
    destruye_dato_extra(dato_asociado_destruir);
    vk::destroy(dato_asociado_destruir);
}

void ata_dato_asociado(Componente_t* comp, const i_dato_asociado_destruir_t& contenido)
{
    REQUIRE_NOT_NULL(comp);
    // The contents arrive as a temporary from the callers, so they are copied into an allocated
    // record that lasts until the component destroys it.
    auto* registro = vk::make<i_dato_asociado_destruir_t>();
    *registro = contenido;
    comp_destruyeDato(comp, vk::type_tag<i_dato_asociado_destruir_t>::value, registro, &destruye_dato_asociado);
}

void destruye_callback(void** dato)
{
    callback_nousar_destruye(reinterpret_cast<callback_t**>(dato));
}

} // namespace

void rcpcomun_nousar_destruyeDatoAsociadoArray(Componente_t* comp, ArrPuntero array,
                                               vk_func_destruye_elemento_t destruye)
{
    ata_dato_asociado(comp, {array, FALSO, destruye, nullptr, nullptr, 0});
}

void rcpcomun_nousar_destruyeDatoAsociadoArrayArray(Componente_t* comp, ArrPuntero array,
                                                    vk_func_destruye_elemento_t destruye)
{
    ata_dato_asociado(comp, {array, CIERTO, destruye, nullptr, nullptr, 0});
}

void rcpcomun_nousar_destruyeDatoAsociadoBasico_1Extra(Componente_t* comp, void* dato, uint64_t extra,
                                                       rcpcomun_func_destruye_dato_con_1extra_t destruye)
{
    // The array fields stay null, so destruye_dato_asociado skips the array and goes straight to
    // the datum, calling destruye with its address and extra.
    ata_dato_asociado(comp, {nullptr, FALSO, nullptr, dato, destruye, extra});
}

void rcpcomun_nousar_destruyeDatoAsociadoBasico(Componente_t* comp, void* registro, vk_func_destruye_t destruye)
{
    comp_destruyeDato(comp, tipo_item, registro, destruye);
}

void rcpcomun_nousar_destruyeDatoAsociadoCallback(Componente_t* comp, callback_t* callback)
{
    comp_destruyeDato(comp, tipo_callback, callback, &destruye_callback);
}
