// Ordered arrays of pointers. The handle is a record of the tracked
// allocator, so an array nobody destroys shows up in the live count.
#include "platform/sortiva.h"

#include "host/base/interno.h"
#include "support/check.h"

#include <algorithm>
#include <vector>

// Keeps an array of pointers ordered by a comparison function fixed at creation. Insertion finds
// the place by binary search, so an element must not change its rank while it is held. Destruction
// hands the non-null elements to the optional destroy callback before freeing the record.
VK_MODULO("sortiva")

struct ApunOrde_t
{
    vk_apunorde_compara_t compara = nullptr;
    vk_func_destruye_elemento_t destruye = nullptr;
    std::vector<void*> elementos;
};

ApunOrde apunorde_nousar_crea(vk_apunorde_compara_t compara, vk_func_destruye_elemento_t destruye)
{
    REQUIRE_OR(compara != nullptr, nullptr);
    ApunOrde apunorde = vk_host::crea<ApunOrde_t>();
    if (apunorde == nullptr)
        return nullptr;
    apunorde->compara = compara;
    apunorde->destruye = destruye;
    return apunorde;
}

void apunorde_nousar_inserta(ApunOrde apunorde, void* elemento)
{
    REQUIRE(apunorde != nullptr);
    auto& v = apunorde->elementos;
    // The search goes past equal elements, so these keep their order of insertion: a second 5
    // added to {3, 5, 7} lands at index 2.
    const auto sitio = std::upper_bound(
        v.begin(), v.end(), elemento, [apunorde](const void* a, const void* b) { return apunorde->compara(a, b) < 0; });
    v.insert(sitio, elemento);
}

void apunorde_nousar_destruye(ApunOrde* apunorde)
{
    if (apunorde == nullptr || *apunorde == nullptr)
        return;
    if ((*apunorde)->destruye != nullptr)
        for (void*& elemento : (*apunorde)->elementos)
            if (elemento != nullptr)
                (*apunorde)->destruye(&elemento);
    vk_host::destruye(apunorde);
}
