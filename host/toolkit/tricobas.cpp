// The pictures of the three data levels. Their drawings are icon files the
// toolkit carries in its own read-only data, loaded like any built-in icon.
#include "platform/fundal2.h"
#include "platform/velkit/imagen.h"
#include "support/check.h"

#include <cstddef>
#include <cstdint>

VK_MODULO("tricobas (FUNDAL2.DLL)")

namespace vk_recursos {
extern const uint8_t vk_embebido_tricobas_programa[];
extern const size_t vk_embebido_tricobas_programa_tamanyo;
extern const uint8_t vk_embebido_tricobas_usuario[];
extern const size_t vk_embebido_tricobas_usuario_tamanyo;
extern const uint8_t vk_embebido_tricobas_obra[];
extern const size_t vk_embebido_tricobas_obra_tamanyo;
} // namespace vk_recursos

namespace {

// The loader takes a builder; each fills the record with the bytes of one
// embedded icon file.
const datos_icono_recurso_t* rellena(icono_recurso_t* icono, datos_icono_recurso_t& datos, const uint8_t* bytes,
                                     size_t tamanyo)
{
    datos = {bytes, tamanyo, 0};
    icono->tipo = 0;
    icono->datos = &datos;
    return &datos;
}

const datos_icono_recurso_t* icono_programa(icono_recurso_t* icono)
{
    static datos_icono_recurso_t datos;
    return rellena(icono, datos, vk_recursos::vk_embebido_tricobas_programa,
                   vk_recursos::vk_embebido_tricobas_programa_tamanyo);
}

const datos_icono_recurso_t* icono_usuario(icono_recurso_t* icono)
{
    static datos_icono_recurso_t datos;
    return rellena(icono, datos, vk_recursos::vk_embebido_tricobas_usuario,
                   vk_recursos::vk_embebido_tricobas_usuario_tamanyo);
}

const datos_icono_recurso_t* icono_obra(icono_recurso_t* icono)
{
    static datos_icono_recurso_t datos;
    return rellena(icono, datos, vk_recursos::vk_embebido_tricobas_obra,
                   vk_recursos::vk_embebido_tricobas_obra_tamanyo);
}

} // namespace

Imagen_t* tricobas_programa()
{
    return imagen_nousar_carga_recurso(&icono_programa, 0, vk_modulo, "tricobas_programa");
}

Imagen_t* tricobas_usuario()
{
    return imagen_nousar_carga_recurso(&icono_usuario, 0, vk_modulo, "tricobas_usuario");
}

Imagen_t* tricobas_obra()
{
    return imagen_nousar_carga_recurso(&icono_obra, 0, vk_modulo, "tricobas_obra");
}
