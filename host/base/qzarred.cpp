// The network neighbourhood. This machine browses no network; what a test
// defines is kept as units below named parents.
#include "platform/qzarred.h"

#include "host/base/interno.h"
#include "support/check.h"

#include <string>
#include <vector>

// Serves a made-up tree of network units from one process-wide list, which stays empty until a
// test adds entries. A query scans that list for entries whose parent text equals the clave of the
// given record, and returns newly created records in a typed array. Records and arrays belong to
// the caller, who gives them back through the matching libera functions.
VK_MODULO("qzarred (host)")

struct EstructuraDeRed
{
    std::u16string nombre;
    std::u16string clave; // what it is known by when its children are asked for
    uint32_t tipo = vk_tipo_red::toda_la_red;
};

namespace {

struct UnidadPrueba
{
    std::u16string padre, nombre;
    uint32_t tipo;
};

std::vector<UnidadPrueba>& red_prueba()
{
    static std::vector<UnidadPrueba> red;
    return red;
}

// The three query functions all end here and ignore their second parameter. A null red or one
// without children gives an empty array, not null.
ArrPuntero hijos_de(const EstructuraDeRed* red)
{
    ArrPuntero array = arr_CreaPunteroConTipo(0, vk_tipo_arr_red);
    REQUIRE_OR(red != nullptr, array);
    // The name serves as clave too: an entry with padre "A" is found through the record created
    // for unit "A".
    for (const UnidadPrueba& u : red_prueba())
        if (u.padre == red->clave)
            arr_AppendPunteroConTipo(array, vk_host::crea<EstructuraDeRed>(u.nombre, u.nombre, u.tipo),
                                     vk_tipo_arr_red);
    return array;
}

} // namespace

EstructuraDeRed* qzarred_creaDatosIniciales_DatosRed_Item()
{
    return vk_host::crea<EstructuraDeRed>();
}

EstructuraDeRed* qzarred_copiaEstructuraDeRed(const EstructuraDeRed* red)
{
    REQUIRE_OR(red != nullptr, nullptr);
    return vk_host::crea<EstructuraDeRed>(*red);
}

void qzarred_liberaEstructuraDeRed(EstructuraDeRed** red)
{
    REQUIRE(red != nullptr);
    vk_host::destruye(red);
}

// The pointer belongs to the record and lasts until the name is set again or the record is freed.
const WCHAR* qzarred_getNombreUnidadesDeRed(const EstructuraDeRed* red)
{
    REQUIRE_OR(red != nullptr, nullptr);
    return red->nombre.c_str();
}

// Only nombre changes; clave stays, so a renamed record still finds the same children.
void qzarred_setNombreUnidadesDeRed(EstructuraDeRed* red, const WCHAR* nombre)
{
    REQUIRE(red != nullptr);
    red->nombre = nombre != nullptr ? nombre : u"";
}

uint32_t qzarred_tipo_unidad(const EstructuraDeRed* red)
{
    REQUIRE_OR(red != nullptr, vk_tipo_red::toda_la_red);
    return red->tipo;
}

ArrPuntero qzarred_ObtenerUnidadesDeRed_ENTORNO_RED(const EstructuraDeRed* red, uint32_t)
{
    return hijos_de(red);
}

ArrPuntero qzarred_ObtenerUnidadesDeRed_TODA_LA_RED(const EstructuraDeRed* red, uint32_t)
{
    return hijos_de(red);
}

ArrPuntero qzarred_ObtenerUnidadesDeRed_UNIDAD_RED(const EstructuraDeRed* red, uint32_t)
{
    return hijos_de(red);
}

void qzarred_liberaArrayDeRed(ArrPuntero* unidades)
{
    REQUIRE(unidades != nullptr);
    arr_DestruyeEstructurasConTipo(unidades, [](void** u) {
        auto* red = static_cast<EstructuraDeRed*>(*u);
        vk_host::destruye(&red);
        *u = nullptr;
    });
}

void qzarred_prueba_anade(const WCHAR* padre, const WCHAR* nombre, uint32_t tipo)
{
    REQUIRE(nombre != nullptr);
    red_prueba().push_back({padre != nullptr ? padre : u"", nombre, tipo});
}

void qzarred_prueba_vacia()
{
    red_prueba().clear();
}
