// Associated-data records: data a caller destroys together, each wrapped in
// a record that knows how to destroy what it holds.
#include "vormika/ebadtaso.h"

#include "support/check.h"
#include "support/memory.h"

#include "platform/rellamo.h"

// Wraps data that must be destroyed later in records and appends them to a caller's array, so that
// a single call per record releases what it holds. An append function makes a record, fills one
// kind of content and, where one is needed, the function that destroys it. ebadtaso_destruye then
// goes by which slots are not null, so it needs no tag for the kind. The record takes over the
// content, which the caller must not destroy again.
VK_MODULO("ebadtaso (VORMIKA.DLL)")

struct dato_asociado
{
    void* dato = nullptr;
    ArrPuntero array = nullptr;
    ArrPuntero array_array = nullptr;
    vk::OwnedULongs array_ulong;
    ApunOrde apunorde = nullptr;
    callback_t* callback = nullptr;
    // Serves three slots: it destroys `dato` itself, the elements of `array`, or the elements of
    // the arrays inside `array_array`.
    vk_func_destruye_elemento_t func_destruye = nullptr;
    ebadtaso_func_destruye_con_1extra_t func_destruye_dato_asociado_con_1extra = nullptr;
    // Only lent: it is handed back to the destroyer that takes an extra argument, and the record
    // does not destroy it.
    void* extra = nullptr;
};

namespace {

void anade(ArrPuntero array, dato_asociado* registro)
{
    arr_AppendPunteroConTipo(array, registro);
}

/// Each element not null to `destruye` (when given), then the array alone.
void destruye_array(ArrPuntero* array, vk_func_destruye_elemento_t destruye)
{
    if (destruye != nullptr) {
        for (uint32_t i = 0; i < arr_NumElemsPuntero(*array); ++i) {
            void* elemento = arr_GetPunteroConTipo(*array, i);
            // The destroyer gets the address of this local copy, so a pointer it nulls here stays
            // unchanged in the array. The array must therefore go right after the loop, with no
            // other reading of its elements.
            if (elemento != nullptr)
                destruye(&elemento);
        }
    }
    arr_DestruyeEstructurasConTipo(array, nullptr);
}

} // namespace

void ebadtaso_nousar_append_dato_asociado(ArrPuntero array, void* dato, vk_func_destruye_elemento_t destruye)
{
    // Comes before the record is made, so with a null array nothing is allocated or taken over.
    REQUIRE_NOT_NULL(array);
    auto* r = vk::make<dato_asociado>();
    r->dato = dato;
    r->func_destruye = destruye;
    anade(array, r);
}

void ebadtaso_nousar_append_dato_asociado_con_1extra(ArrPuntero array, void* dato, void* extra,
                                                     ebadtaso_func_destruye_con_1extra_t destruye)
{
    REQUIRE_NOT_NULL(array);
    auto* r = vk::make<dato_asociado>();
    r->dato = dato;
    r->extra = extra;
    r->func_destruye_dato_asociado_con_1extra = destruye;
    anade(array, r);
}

void ebadtaso_nousar_append_dato_asociado_array(ArrPuntero array, ArrPuntero array_registros,
                                                vk_func_destruye_elemento_t destruye)
{
    REQUIRE_NOT_NULL(array);
    auto* r = vk::make<dato_asociado>();
    r->array = array_registros;
    r->func_destruye = destruye;
    anade(array, r);
}

void ebadtaso_nousar_append_dato_asociado_array_array(ArrPuntero array, ArrPuntero array_arrays,
                                                      vk_func_destruye_elemento_t destruye)
{
    REQUIRE_NOT_NULL(array);
    auto* r = vk::make<dato_asociado>();
    r->array_array = array_arrays;
    r->func_destruye = destruye;
    anade(array, r);
}

void ebadtaso_append_dato_asociado_ArrULong(ArrPuntero array, ArrULong valores)
{
    REQUIRE_NOT_NULL(array);
    auto* r = vk::make<dato_asociado>();
    // The record's owner object takes the array here, which is why no destroyer is asked for.
    r->array_ulong.reset(valores);
    anade(array, r);
}

void ebadtaso_nousar_append_dato_asociado_apunorde(ArrPuntero array, ApunOrde ordenado)
{
    REQUIRE_NOT_NULL(array);
    auto* r = vk::make<dato_asociado>();
    r->apunorde = ordenado;
    anade(array, r);
}

void ebadtaso_destruye(dato_asociado** dato_asociado)
{
    REQUIRE_NOT_NULL(dato_asociado);
    REQUIRE_NOT_NULL(*dato_asociado);
    auto* r = *dato_asociado;
    // A datum without the matching function is reported and left alone; the
    // rest of the record is still destroyed.
    if (r->dato != nullptr) {
        if (r->func_destruye != nullptr && r->func_destruye_dato_asociado_con_1extra != nullptr)
            REPORT_TEXT("(*dato_asociado)->func_destruye_dato_asociado_con_1extra == NULL");
        else if (r->func_destruye != nullptr)
            r->func_destruye(&r->dato);
        else if (r->func_destruye_dato_asociado_con_1extra != nullptr)
            r->func_destruye_dato_asociado_con_1extra(&r->dato, r->extra);
        else
            REPORT_TEXT("((*dato_asociado)->func_destruye_dato_asociado_con_1extra) != NULL");
    }
    if (r->array != nullptr)
        destruye_array(&r->array, r->func_destruye);
    if (r->array_array != nullptr) {
        // Two levels down: with inner arrays of 3 and 2 elements, none null, `func_destruye` runs
        // 5 times, each inner array goes after its own elements, and the outer one goes last. Null
        // inner arrays are skipped.
        for (uint32_t i = 0; i < arr_NumElemsPuntero(r->array_array); ++i) {
            auto interior = static_cast<ArrPuntero>(arr_GetPunteroConTipo(r->array_array, i));
            if (interior != nullptr)
                destruye_array(&interior, r->func_destruye);
        }
        arr_DestruyeEstructurasConTipo(&r->array_array, nullptr);
    }
    if (r->apunorde != nullptr)
        apunorde_nousar_destruye(&r->apunorde);
    if (r->callback != nullptr)
        callback_nousar_destruye(&r->callback);
    // `array_ulong` has no branch above because its owner releases it along with the record.
    vk::destroy(dato_asociado);
}
