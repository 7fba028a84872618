// Typed opaque data.
#include "platform/qzardgen.h"

#include "host/base/interno.h"
#include "support/check.h"

#include <string>

// Pairs a caller's pointer with a type name and gives it back only when the same name is asked
// for. Freeing the record destroys the name but leaves the data pointed at to its owner.
VK_MODULO("qzardgen (host)")

struct DatoGenerico_t
{
    void* dato = nullptr;
    std::string tipo;
};

namespace {
}

dato_generico_t qzardgen_crea(void* dato, const char* tipo)
{
    return vk_host::crea<DatoGenerico_t>(dato, std::string(tipo != nullptr ? tipo : ""));
}

void* qzardgen_obtener(dato_generico_t dato, const char* tipo)
{
    if (dato == nullptr)
        return nullptr;
    REQUIRE_OR(dato->tipo == (tipo != nullptr ? tipo : ""), nullptr);
    return dato->dato;
}

void qzardgen_libera_dato_generico(dato_generico_t* dato)
{
    REQUIRE(dato != nullptr);
    vk_host::destruye(dato);
}
