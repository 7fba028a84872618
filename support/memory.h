// Records from the tracked allocator, the type tags they are tied under, and
// the owner of anything a destroy function frees.
#pragma once

#include "platform/qzarmem.h"
#include "platform/serixa.h"
#include "platform/velkit/componente.h"

#include <new>
#include <type_traits>
#include <utility>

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

/// Holds what `destruye(P*)` frees (an array, a text, an image, an open
/// file) and frees it at the end of the scope, unless it was released:
///     const vk::Owned<ArrULong, &arr_DestruyeULong> filas{lista_filasSeleccionadas(lista)};
/// `Vista` is the type it lends, so that a text is lent read-only. Nothing is
/// destroyed while it holds null.
template <class P, auto destruye, class Vista = P>
class Owned
{
public:
    Owned() = default;
    explicit Owned(P p) : p_(p) {}
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    Owned(Owned&& otro) noexcept : p_(std::exchange(otro.p_, nullptr)) {}
    Owned& operator=(Owned&& otro) noexcept
    {
        std::swap(p_, otro.p_);
        return *this;
    }
    ~Owned() { reset(); }

    operator Vista() const { return p_; }
    Vista get() const { return p_; }
    /// Gives it up to the caller.
    P release() { return std::exchange(p_, nullptr); }
    /// Frees what is held now, then holds `p`.
    void reset(P p = nullptr)
    {
        if (p_ != nullptr)
            destruye(&p_);
        p_ = p;
    }
    /// The address for a function that writes a new one; what was held is
    /// freed first.
    P* out()
    {
        reset();
        return &p_;
    }

private:
    P p_ = nullptr;
};

/// Arrays of the platform, owned for the length of a scope.
using OwnedTexts = Owned<ArrCADENA_u, &arr_DestruyeCADENA_u>;
using OwnedAnsiTexts = Owned<ArrCADENA, &arr_DestruyeCADENA>;
using OwnedULongs = Owned<ArrULong, &arr_DestruyeULong>;
using OwnedDoubles = Owned<ArrDouble, &arr_DestruyeDouble>;
using OwnedBools = Owned<ArrBool, &arr_DestruyeBOOL>;

/// Destroys an array of records with `elemento` for each record.
template <vk_func_destruye_elemento_t elemento>
void destroy_records(ArrPuntero* array)
{
    arr_DestruyeEstructurasConTipo(array, elemento);
}
/// An array of records whose elements `elemento` destroys.
template <vk_func_destruye_elemento_t elemento>
using OwnedRecords = Owned<ArrPuntero, &destroy_records<elemento>>;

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
