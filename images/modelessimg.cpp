// Pictures in a modeless window of their own, and the panel that shows one.
#include "support/check.h"
#include "support/memory.h"

#include "vormika/modelessimg.h"

#include "platform/qzarmath.h"
#include "platform/user32.h"
#include "platform/velkit/areadib.h"
#include "platform/velkit/areaimg.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"
#include "platform/velkit/scrollp.h"
#include "platform/velkit/sttext.h"
#include "platform/velkit/toolkit.h"

#include <algorithm>
#include <cmath>

VK_MODULO("modelessimg (VORMIKA.DLL)")

namespace {

/// The smallest side of the image area, in pixels.
constexpr uint32_t lado_minimo_area = 25;
/// The scroll panel is never narrower than this, nor shorter than the
/// picture or this height, whichever is less.
constexpr uint32_t ancho_minimo_scroll = 200;
constexpr uint32_t alto_minimo_scroll = 100;
/// Room the title bar needs beside the title's text.
constexpr uint32_t margen_titulo = 100;
/// Below this width the title is shown again above the picture.
constexpr uint32_t ancho_minimo_sin_texto = 200;
/// Where the parts of a border layout go.
constexpr uint32_t borde_centro = 0;
constexpr uint32_t borde_norte = 1;

constexpr const char* tipo_ventana = "struct Dialogo_t *";

uint32_t lado_escalado(uint32_t lado, double escala)
{
    return std::max(lado_minimo_area, static_cast<uint32_t>(std::floor(lado * escala + 0.5)));
}

void tamanyo_area(Imagen_t* imagen, double escala, uint32_t* ancho, uint32_t* alto);

struct OpcionesPanel
{
    char* nombre = nullptr;
    Imagen_t** imagen = nullptr;
    char* nombre_area = nullptr;
    double escala = 1.0;
    qzbool reducida = FALSO;
    uint32_t color_fondo = VK_NINGUNO;
    Dialogo_t* ventana = nullptr;
    const WCHAR* titulo = nullptr;
};

Panel_t* crea_panel(const OpcionesPanel& o)
{
    REQUIRE_NOT_NULL_OR(o.imagen, nullptr);
    uint32_t ancho = 0, alto = 0;
    tamanyo_area(*o.imagen, o.escala, &ancho, &alto);
    Componente_t* area =
        areaimg_crea_con_borrado_de_fondo(o.nombre_area, o.escala < 1.0 ? o.reducida : FALSO, ancho, alto);
    if (o.color_fondo != VK_NINGUNO)
        areadib_colorDeFondoRGB(area, o.color_fondo);
    areaimg_cambiaImagen(area, *o.imagen);
    *o.imagen = nullptr;
    Panel_t* scroll = panel_creaConDisposicionConScroll(o.nombre, dispborde_creaDisposicionEnBordes(),
                                                        ancho_minimo_scroll, std::min(alto, alto_minimo_scroll));
    panel_anadeEnBorde(scroll, area, borde_centro);
    if (o.ventana != nullptr) {
        uint32_t ancho_titulo = 0;
        toolkit_getDimensionTexto(o.titulo, vk_letra::normal, &ancho_titulo, nullptr);
        if (ancho_titulo + margen_titulo > ancho || ancho < ancho_minimo_sin_texto) {
            // The title bar would cut the title: it goes above the picture.
            dialogo_tamanyoMinimoIncluyeTitulo(o.ventana, FALSO);
            Componente_t* texto = sttext_creaSimple_u(o.titulo);
            sttext_establaceAnchoMaximoPixels(sttext_getStText(texto), std::max(ancho, ancho_minimo_sin_texto));
            panel_anadeEnBorde(scroll, texto, borde_norte);
        } else {
            dialogo_tamanyoMinimoIncluyeTitulo(o.ventana, CIERTO);
        }
    }
    return scroll;
}

// The window and its owner each hold this link; whichever dies first lets
// the other know, and the last one frees it.
struct EnlaceVentana
{
    Dialogo_t* ventana = nullptr;
    uint32_t referencias = 2;
};

} // namespace

VK_TYPE_TAG(EnlaceVentana);

namespace {

void suelta(EnlaceVentana** enlace)
{
    if (--(*enlace)->referencias == 0)
        vk::destroy(enlace);
    *enlace = nullptr;
}

// The owner died: so does the window, unless it went first.
void destruye_desde_propietario(void** dato)
{
    auto* enlace = static_cast<EnlaceVentana*>(*dato);
    *dato = nullptr;
    if (enlace->ventana != nullptr) {
        Dialogo_t* ventana = enlace->ventana;
        dialogo_destruye(&ventana); // its panel lets the link go
    }
    suelta(&enlace);
}

// The window died (with its parent dialog, or above).
void olvida_desde_ventana(void** dato)
{
    auto* enlace = static_cast<EnlaceVentana*>(*dato);
    *dato = nullptr;
    enlace->ventana = nullptr;
    suelta(&enlace);
}

// The image area's size: the picture's scaled and rounded, at least
// lado_minimo_area each way.
void tamanyo_area(Imagen_t* imagen, double escala, uint32_t* ancho, uint32_t* alto)
{
    REQUIRE_NOT_NULL(ancho);
    REQUIRE_NOT_NULL(alto);
    uint32_t w = 0, h = 0;
    if (imagen != nullptr)
        imagen_getDimension(imagen, &w, &h);
    *ancho = lado_escalado(w, escala);
    *alto = lado_escalado(h, escala);
}

// Where the window at the counter's place in the cascade opens, from its
// parent's corner; the counter moves on.
void posicion_cascada(Dialogo_t* padre, uint32_t* contador, int32_t* coordenada_x, int32_t* coordenada_y)
{
    REQUIRE_NOT_NULL(coordenada_x);
    REQUIRE_NOT_NULL(coordenada_y);
    REQUIRE_NOT_NULL(contador);
    int32_t estilo = 0, estilo_ex = 0;
    if (padre != nullptr) {
        const uintptr_t handle = dialogo_obtenerHandleDeVentana(padre);
        estilo = GetWindowLongA(handle, GWL_STYLE);
        estilo_ex = GetWindowLongA(handle, GWL_EXSTYLE);
    }
    const int marco =
        GetSystemMetrics((estilo & WS_THICKFRAME) != 0 ? vk_metrica::marco_redimensionable : vk_metrica::marco_dialogo);
    const int titulo = GetSystemMetrics((estilo_ex & WS_EX_TOOLWINDOW) != 0 ? vk_metrica::alto_titulo_pequeno
                                                                            : vk_metrica::alto_titulo);
    const uint32_t paso = cambtipo_long_a_unsigned_long(titulo + marco);
    const uint32_t posicion = (*contador % modelessimg_num_posiciones_cascada + 1) * paso;
    *coordenada_x = cambtipo_unsigned_long_a_long(posicion);
    *coordenada_y = cambtipo_unsigned_long_a_long(posicion);
    *contador = (*contador + 1) % modelessimg_num_posiciones_cascada;
}

} // namespace

void modelessimg_lanza_dialogo(Componente_t* propietario, char* nombre, const WCHAR* titulo, Imagen_t** imagen,
                               char* nombre_area, ReceptorComp_t* receptor, double escala, qzbool reducida,
                               uint32_t color_fondo, uint32_t* contador_cascada)
{
    const bool valido = propietario != nullptr && imagen != nullptr && escala > 0 && std::isfinite(escala);
    if (!valido) {
        if (receptor != nullptr)
            rcp_destruye(&receptor);
        if (imagen != nullptr)
            imagen_destruye_opcional(imagen);
    }
    REQUIRE_NOT_NULL(propietario);
    REQUIRE_NOT_NULL(imagen);
    REQUIRE(escala > 0 && std::isfinite(escala));
    Dialogo_t* padre = comp_getDialogo(propietario);
    Dialogo_t* ventana = nullptr;
    if (contador_cascada == nullptr) {
        ventana = dialogo_creaModeless_u(nombre, padre, titulo);
    } else {
        int32_t x = 0, y = 0;
        posicion_cascada(padre, contador_cascada, &x, &y);
        ventana = dialogo_creaModelessEx_u(nombre, padre, titulo, CIERTO, x, y, 0, CIERTO, CIERTO);
    }
    Panel_t* panel = crea_panel({.nombre = nombre,
                                 .imagen = imagen,
                                 .nombre_area = nombre_area,
                                 .escala = escala,
                                 .reducida = reducida,
                                 .color_fondo = color_fondo,
                                 .ventana = ventana,
                                 .titulo = titulo});
    dialogo_setPuedeSobrepasarTamanoMaximo(ventana, FALSO);
    dialogo_setPanel(ventana, panel);
    auto* enlace = vk::make<EnlaceVentana>();
    enlace->ventana = ventana;
    comp_destruyeDato(panel_getComp(panel), vk::type_tag<EnlaceVentana>::value, enlace, &olvida_desde_ventana);
    comp_destruyeDato(propietario, tipo_ventana, enlace, &destruye_desde_propietario);
    if (receptor != nullptr)
        comp_anadeReceptorComp(panel_getComp(panel), receptor);
    dialogo_abrir(ventana);
}

Panel_t* modelessimg_panel_mostrar_imagen(char* nombre, Imagen_t** imagen, char* nombre_area, uint32_t color_fondo)
{
    return crea_panel({.nombre = nombre, .imagen = imagen, .nombre_area = nombre_area, .color_fondo = color_fondo});
}
