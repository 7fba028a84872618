// Records from the tracked allocator, and the type tags they are tied under.
#pragma once

#include "platform/qzarmem.h"
#include "platform/velkit/componente.h"

#include <new>
#include <type_traits>

namespace vk {

/// A new record of type T, value-initialised, from the tracked allocator.
template <class T>
T* make()
{
    void* memoria = qzarspy_nousar_malloc(sizeof(T));
    return new (memoria) T{};
}

/// Destroys a record made by make<T>() and clears the pointer; tolerates null.
template <class T>
void destroy(T** registro)
{
    if (registro == nullptr || *registro == nullptr)
        return;
    (*registro)->~T();
    void* memoria = *registro;
    qzarspy_nousar_free_pp(&memoria, sizeof(T));
    *registro = nullptr;
}

/// The type tag of a record type, as the toolkit and the arrays compare it.
/// Declare one per type with VK_TYPE_TAG.
template <class T>
struct type_tag;

/// The destructor the toolkit calls for a record tied by tie().
template <class T>
void destroy_erased(void** dato)
{
    destroy(reinterpret_cast<T**>(dato));
}

/// Hands `registro` to the component, which destroys it when it dies.
template <class T>
void tie(Componente_t* comp, T* registro)
{
    comp_destruyeDato(comp, type_tag<T>::value, registro, &destroy_erased<T>);
}

} // namespace vk

#define VK_TYPE_TAG(T)                                                                                                 \
    template <>                                                                                                        \
    struct vk::type_tag<T>                                                                                             \
    {                                                                                                                  \
        static constexpr const char* value = "struct " #T " *";                                                        \
    }
