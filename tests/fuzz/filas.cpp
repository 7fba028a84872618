/*
 * Builds heap rows of a name and a weight, keeps them in a tagged array and shows them in a list
 * panel. Array, list and columns all use the one tag, and the list is given the functions that
 * make, copy and destroy a row, so a row has the same layout and owns its name whichever side
 * creates it.
 */
#include "tests/fuzz/filas.h"

#include "platform/qzarstr.h"
#include "platform/serixa.h"
#include "platform/velkit.h"
#include "support/memory.h"

#include <cstddef>

namespace vkfuzz {

namespace {

constexpr const char* tag = "fila_t";

fila_t* nueva(const char16_t* nombre, double peso)
{
    auto* f = vk::make<fila_t>();
    f->nombre = widestr_nousar_copia(nombre, "fuzz", __LINE__);
    f->peso = peso;
    return f;
}

void destruye(void** e)
{
    // The name is reached through the row, so it has to be released before the row itself.
    auto* f = static_cast<fila_t*>(*e);
    widestr_nousar_destruye(&f->nombre, "fuzz", __LINE__);
    vk::destroy(reinterpret_cast<fila_t**>(e));
}

void* copia(const void* e)
{
    // Going through `nueva` gives the copy its own name, so either row can be destroyed without
    // touching the other.
    const auto* f = static_cast<const fila_t*>(e);
    return nueva(f->nombre, f->peso);
}

void* defecto()
{
    return nueva(u"", 0);
}

} // namespace

ArrPuntero crea_filas(const std::vector<std::pair<std::u16string, double>>& filas)
{
    ArrPuntero a = arr_CreaPunteroConTipo(0, tag);
    for (const auto& [nombre, peso] : filas)
        arr_AppendPunteroConTipo(a, nueva(nombre.c_str(), peso));
    return a;
}

void destruye_filas(ArrPuntero* filas)
{
    arr_DestruyeEstructurasConTipo(filas, destruye);
}

const fila_t* fila(ArrPuntero filas, uint32_t i)
{
    return static_cast<const fila_t*>(arr_GetPunteroConTipo(filas, i));
}

Panel_t* panel_de_filas(ArrPuntero filas, Lista_t** lista)
{
    Panel_t* panel = panel_crea("p");
    panel_anade(panel, lista_nousar_crea("lista", filas, &defecto, 0, tag, 300, 200, vk_seleccion_lista::varias_filas,
                                         &copia, &destruye, nullptr, CIERTO, nullptr, lista, CIERTO));
    // `*lista` is set by the creation above, so columns can be added only after it. Each column
    // finds its field by the offset within the row.
    lista_columnaAnade(*lista, lista_nousar_columnaCreaU(u"Nombre", tag, offsetof(fila_t, nombre), nullptr,
                                                         vk_campo::texto_u, CIERTO, CIERTO));
    lista_columnaAnade(*lista,
                       lista_nousar_columnaCreaNum_u(u"Peso", tag, offsetof(fila_t, peso), nullptr, vk_campo::real,
                                                     CIERTO, 0, 10, 0.01, VK_SIN_UNIDAD, nullptr, CIERTO, FALSO));
    return panel;
}

} // namespace vkfuzz
