// Points, from the shared allocator like every record of the base libraries.
#include "platform/pointra.h"

#include "host/base/interno.h"

// Creates, copies and frees tracked point records. The calls on void pointers forward to the typed
// ones, and a copy is a new record the caller must release.
punto_t* creapunto(double x, double y)
{
    return vk_host::crea<punto_t>(punto_t{x, y});
}

void p_libera(punto_t** punto)
{
    if (punto == nullptr)
        return;
    vk_host::destruye(punto);
}

void* p_copia(const void* punto)
{
    if (punto == nullptr)
        return nullptr;
    return creapunto(static_cast<const punto_t*>(punto)->x, static_cast<const punto_t*>(punto)->y);
}

void p_destruye(void** punto)
{
    if (punto == nullptr)
        return;
    auto* p = static_cast<punto_t*>(*punto);
    // This clears only the local p, so the caller's pointer is nulled separately.
    p_libera(&p);
    *punto = nullptr;
}
