// Groups of positioned images, one strip of pictures per group number.
#include "support/check.h"
#include "support/memory.h"

#include "vormika/gruimagen.h"
#include "vormika/pnpanel.h"

#include "platform/serixa.h"
#include "platform/velkit/areaimg.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/panel.h"

#include <set>
#include <string>
#include <vector>

// Keeps a list of pictures, each with a group number and a display size, and builds a panel that
// lays them out as one strip per group. The list owns the pictures appended to it; the panel is
// made from copies, so building it leaves the list as it was. The layout direction is read only
// when the panel is built, so it may be set before or after the pictures are added. By then the
// group numbers must run from 0 without gaps, though the pictures may come in any order.
VK_MODULO("gruimagen (VORMIKA.DLL)")

namespace disposicion_grupo {
constexpr uint32_t horizontal = 0;
constexpr uint32_t vertical = 1;
} // namespace disposicion_grupo

struct imagen_posicionada_t
{
    Imagen_t* imagen = nullptr;
    uint32_t grupo = 0;
    uint32_t ancho = 0;
    uint32_t alto = 0;
};
VK_TYPE_TAG(imagen_posicionada_t);

namespace {

constexpr uint16_t margen_izquierdo = 2;
constexpr uint16_t margen_derecho = 3;

// Deletion callback of the record list, hence the untyped signature. The picture goes first, since
// its pointer lives inside the record.
void destruye_posicionada(void** dato)
{
    auto** p = reinterpret_cast<imagen_posicionada_t**>(dato);
    if (p == nullptr || *p == nullptr)
        return;
    imagen_destruye_opcional(&(*p)->imagen);
    vk::destroy(p);
}

} // namespace

struct gruimagen_t
{
    uint32_t disposicion = disposicion_grupo::horizontal;
    vk::OwnedRecords<&destruye_posicionada> imagenes_posicionadas;
};

namespace {

imagen_posicionada_t* posicionada(const gruimagen_t* g, uint32_t i)
{
    return static_cast<imagen_posicionada_t*>(
        arr_GetPunteroConTipo(g->imagenes_posicionadas, i, vk::type_tag<imagen_posicionada_t>::value));
}

} // namespace

gruimagen_t* gruimagen_crea()
{
    auto* g = vk::make<gruimagen_t>();
    g->imagenes_posicionadas.reset(arr_CreaPunteroConTipo(0, vk::type_tag<imagen_posicionada_t>::value));
    return g;
}

gruimagen_t* gruimagen_set_disposicion_horizontal_imagenes(gruimagen_t* grupo_imagenes)
{
    REQUIRE_NOT_NULL_OR(grupo_imagenes, nullptr);
    grupo_imagenes->disposicion = disposicion_grupo::horizontal;
    return grupo_imagenes;
}

gruimagen_t* gruimagen_set_disposicion_vertical_imagenes(gruimagen_t* grupo_imagenes)
{
    REQUIRE_NOT_NULL_OR(grupo_imagenes, nullptr);
    grupo_imagenes->disposicion = disposicion_grupo::vertical;
    return grupo_imagenes;
}

// Takes the picture over: the record keeps the pointer and the caller's is set to null, so that
// only the list destroys it. The checks come first, while the caller still owns the picture.
void gruimagen_append_imagen_con_dimensiones(gruimagen_t* grupo_imagenes, Imagen_t** imagen, uint32_t grupo,
                                             uint32_t ancho, uint32_t alto)
{
    REQUIRE_NOT_NULL(grupo_imagenes);
    REQUIRE_NOT_NULL(grupo_imagenes->imagenes_posicionadas);
    REQUIRE_NOT_NULL(imagen);
    REQUIRE_NOT_NULL(*imagen);
    auto* p = vk::make<imagen_posicionada_t>();
    *p = {*imagen, grupo, ancho, alto};
    *imagen = nullptr;
    arr_AppendPunteroConTipo(grupo_imagenes->imagenes_posicionadas, p, vk::type_tag<imagen_posicionada_t>::value);
}

uint32_t gruimagen_num_imagenes(gruimagen_t* grupo_imagenes)
{
    REQUIRE_NOT_NULL_OR(grupo_imagenes, 0);
    return arr_NumElemsPuntero(grupo_imagenes->imagenes_posicionadas);
}

// Returns null for an unknown layout value or a gap in the group numbers.
Panel_t* gruimagen_panel(gruimagen_t* grupo_imagenes)
{
    REQUIRE_NOT_NULL_OR(grupo_imagenes, nullptr);
    const bool horizontal = grupo_imagenes->disposicion == disposicion_grupo::horizontal;
    if (!horizontal && grupo_imagenes->disposicion != disposicion_grupo::vertical) {
        REPORT_UNHANDLED();
        return nullptr;
    }
    // The outer box runs across the strips: horizontal strips are stacked in a vertical box,
    // vertical ones stand side by side.
    Panel_t* exterior = panel_creaConDisposicion("grupo_imagenes", horizontal ? dispcaja_creaCajaVertical()
                                                                              : dispcaja_creaCajaHorizontal());
    const uint32_t n = gruimagen_num_imagenes(grupo_imagenes);
    std::set<uint32_t> grupos;
    for (uint32_t i = 0; i < n; ++i)
        grupos.insert(posicionada(grupo_imagenes, i)->grupo);
    // The count of distinct numbers is used as the upper bound, which works only if they are 0 to
    // k - 1. With groups 0, 0 and 2, k is 2 and the pass for g = 1 finds no picture, which ends in
    // the error branch below.
    const auto k = static_cast<uint32_t>(grupos.size());
    for (uint32_t g = 0; g < k; ++g) {
        std::vector<uint32_t> posiciones;
        for (uint32_t i = 0; i < n; ++i)
            if (posicionada(grupo_imagenes, i)->grupo == g)
                posiciones.push_back(i);
        const auto num_imagenes = static_cast<uint32_t>(posiciones.size());
        if (num_imagenes == 0) {
            REPORT_TEXT("num_imagenes > 0");
            // The half-built panel has not been handed to anyone yet, so it is destroyed here
            // before giving up.
            Componente_t* comp = panel_getComp(exterior);
            comp_destruye(&comp);
            return nullptr;
        }
        Panel_t* rejilla =
            panel_creaConDisposicion("grid_grupo_imagenes", horizontal ? dispcaja_creaGrid(1, num_imagenes)
                                                                       : dispcaja_creaGrid(num_imagenes, 1));
        for (uint32_t j = 0; j < num_imagenes; ++j) {
            const imagen_posicionada_t* p = posicionada(grupo_imagenes, posiciones[j]);
            // The name uses the index in the whole list, not in the strip, so it differs between
            // strips too.
            const std::string nombre = "imagen_posicionada_" + std::to_string(posiciones[j]);
            Componente_t* area = areaimg_creaConTamanyo(nombre.c_str(), imagen_copia(p->imagen), p->ancho, p->alto);
            panel_anadeEnGrid(rejilla, horizontal ? 0 : j, horizontal ? j : 0, area);
        }
        panel_anadePanel(exterior, rejilla);
    }
    pnpanel_sombrea_panel(exterior);
    panel_setMargen(exterior, margen_izquierdo, margen_derecho);
    panel_alinear(exterior, vk_alinea::arriba);
    panel_alinear(exterior, vk_alinea::expandido_horizontal);
    return exterior;
}

void gruimagen_destruye(gruimagen_t** grupo_imagenes)
{
    REQUIRE_NOT_NULL(grupo_imagenes);
    if (*grupo_imagenes == nullptr)
        return;
    vk::destroy(grupo_imagenes);
}
