// Alert panels: a coloured flat box with a border, an icon of its kind, a
// self-wrapping text and optionally a panel below the text.
#include "composition/pnpanel_icons.h"
#include "composition/pnpanel_interno.h"
#include "support/check.h"

#include "resources/icons.h"
#include "vormika/pndimtext.h"
#include "vormika/pnpanel.h"

#include "platform/qzarstr.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/fondo.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/sttext.h"

#include <array>

using namespace vk::pnpanel;

VK_MODULO(vk_modulo_pnpanel)

namespace {

struct TipoAlerta
{
    uint32_t fondo;
    uint32_t borde;
    /// Null: the kind has no icon of its own.
    vk_func_icono_t icono;
    const char* nombre_icono;
};

/// By kind, in the order of pnpanel_tipo_alerta.
constexpr std::array<TipoAlerta, 5> tipos_alerta = {{
    {vk_fondo_tema::error, vk_fondo_tema::error + 1, icono_recurso_error, "error"},
    {vk_fondo_tema::advertencia, vk_fondo_tema::advertencia + 1, icono_recurso_warning, "warning"},
    {vk_fondo_tema::informacion, vk_fondo_tema::informacion + 1, icono_recurso_info2, "info2"},
    {vk_fondo_tema::correcto, vk_fondo_tema::correcto + 1, pnpanel_icono_recurso_ok, "ok"},
    {vk_fondo_tema::neutro, vk_fondo_tema::neutro + 1, nullptr, nullptr},
}};
static_assert(tipos_alerta.size() == pnpanel_tipo_alerta::neutra + 1);

struct TamanoIcono
{
    uint32_t pixeles;
    /// The gap between icon and text, in theme size 0.
    double separacion;
};

/// By fixed icon size, from 16 pixels (none and automatic are resolved before).
constexpr std::array<TamanoIcono, 3> tamanos_icono = {{{16, 1.0}, {24, 1.25}, {32, 1.5}}};
constexpr uint32_t primer_tamano_fijo = pnpanel_icono_alerta::de_16;
static_assert(tamanos_icono.size() == pnpanel_icono_alerta::de_32 - primer_tamano_fijo + 1);

/// Border widths by border mode: the first side's and the other three's.
/// A mode of the dialog font's width has the font factor instead of pixels.
struct ModoBorde
{
    bool primero_de_letra;
    uint16_t primero;
    uint16_t otros;
};
constexpr std::array<ModoBorde, 4> modos_borde = {{{false, 0, 0}, {false, 1, 1}, {true, 0, 0}, {true, 0, 1}}};
static_assert(modos_borde.size() == pnpanel_borde_alerta::barra_y_fino + 1);
constexpr double factor_letra_borde = 1.1;

/// The margin between the cells of a border container: none, or the theme's.
constexpr uint32_t sin_margen_celdas = 0;
constexpr uint32_t con_margen_celdas = 1;

struct Bordes
{
    uint16_t primero = 0;
    uint16_t otros = 0;
};

Bordes bordes_de(uint32_t modo)
{
    REQUIRE_OR(modo < modos_borde.size(), Bordes{});
    const ModoBorde& m = modos_borde[modo];
    return {m.primero_de_letra ? pnpaleta_ancho_font_px(factor_letra_borde) : m.primero, m.otros};
}

uint32_t resuelve_tamano(uint32_t tamano, const WCHAR* texto, uint32_t ancho)
{
    if (tamano != pnpanel_icono_alerta::automatico)
        return tamano;
    const bool corto =
        widestr_nousar_hay_texto(texto) == CIERTO && !tiene_salto(texto) && widestr_longitud(texto) <= ancho;
    return corto ? pnpanel_icono_alerta::de_24 : pnpanel_icono_alerta::de_32;
}

/// The icon of the alert at its size, or null; the caller's icon is always
/// consumed.
Imagen_t* icono_alerta(const TipoAlerta& tipo, Imagen_t* propio, uint32_t tamano, uint16_t* separacion)
{
    *separacion = 0;
    if (tamano == pnpanel_icono_alerta::sin_icono || tamano - primer_tamano_fijo >= tamanos_icono.size()) {
        imagen_destruye_opcional(&propio);
        REQUIRE_OR(tamano == pnpanel_icono_alerta::sin_icono, nullptr);
        return nullptr;
    }
    const TamanoIcono& t = tamanos_icono[tamano - primer_tamano_fijo];
    Imagen_t* icono = nullptr;
    if (propio != nullptr) {
        icono = imagen_copiaConTamanyo(propio, t.pixeles, t.pixeles);
        imagen_destruye(&propio);
    } else if (tipo.icono != nullptr) {
        icono = imagen_nousar_carga_recurso_con_tamanyo(tipo.icono, t.pixeles, 0, vk_modulo, tipo.nombre_icono);
    }
    if (icono != nullptr)
        *separacion = static_cast<uint16_t>(pnpaleta_tamano(vk_tamano::margen_celdas) * t.separacion);
    return icono;
}

} // namespace

Panel_t* pnpanel_alert_ex(uint32_t tipo, const WCHAR* texto, uint32_t tipo_letra, uint32_t ancho, Imagen_t* icono,
                          Panel_t* panel_inferior, uint32_t tamano_icono, uint32_t modo_borde)
{
    if (tipo >= tipos_alerta.size()) {
        // Both were handed over; neither is kept.
        imagen_destruye_opcional(&icono);
        if (panel_inferior != nullptr) {
            Componente_t* inferior = panel_getComp(panel_inferior);
            comp_destruye(&inferior);
        }
        REQUIRE_OR(tipo < tipos_alerta.size(), nullptr);
    }
    const TipoAlerta& t = tipos_alerta[tipo];
    const uint16_t s = pnpaleta_tamano(vk_tamano::margen_celdas);
    const Bordes bordes = bordes_de(modo_borde);

    uint16_t separacion = 0;
    Imagen_t* imagen = icono_alerta(t, icono, resuelve_tamano(tamano_icono, texto, ancho), &separacion);
    Panel_t* panel_icono = nullptr;
    if (imagen != nullptr) {
        panel_icono = panel_crea("icono");
        panel_anade(panel_icono, sttext_creaIcono(imagen));
        panel_alinearPegado(panel_icono, vk_alinea::arriba);
        panel_alinearPegado(panel_icono, vk_alinea::centro_horizontal);
    }

    Panel_t* parte_texto = nullptr;
    if (widestr_nousar_hay_texto(texto) == CIERTO)
        parte_texto = pndimtext_crea_simple(texto, tipo_letra, vk_justifica::izquierda, VK_NINGUNO, ancho);
    if (panel_inferior != nullptr)
        parte_texto =
            pnpanel_crea_en_bordes_2_centro_sur("alert_y_inf", parte_texto, panel_inferior, con_margen_celdas);
    if (parte_texto != nullptr)
        panel_setMargen(parte_texto, separacion, 0);

    Panel_t* alerta = pnpanel_crea_en_bordes_2_oeste_centro("alert", panel_icono, parte_texto, sin_margen_celdas);
    const uint32_t borde = pnpaleta_color_rgbe_tema_borde(t.borde);
    pnfondo_set_apariencia_panel_plano_ex(alerta, pnpaleta_color_rgbe_tema_fondo(t.fondo), s, bordes.primero, borde, s,
                                          bordes.otros, borde, s, bordes.otros, borde, s, bordes.otros, borde);
    return pnpanel_encapsula_panel_en_bordes(alerta);
}

Panel_t* pnpanel_alert(uint32_t tipo, const WCHAR* texto, uint32_t ancho)
{
    return pnpanel_alert_ex(tipo, texto, vk_letra::normal, ancho, nullptr, nullptr, pnpanel_icono_alerta::automatico,
                            pnpanel_borde_alerta::fino);
}
