// Trackbar panels: a slider over a real value that moves in whole steps,
// with the value it shows in bold beside it.
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/text.h"

#include "vormika/pnpanel.h"

#include "platform/qzarmath.h"
#include "platform/qzarstr.h"
#include "platform/qzudconf.h"
#include "platform/velkit/check.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"
#include "platform/velkit/trackbar.h"

#include <cmath>
#include <string>

// Builds a row with a title or check, a slider and a bold value text. The slider counts whole
// steps from 0, and the conversion functions turn a real value into a step number on opening and a
// step number back into a value afterwards. Each change event rebuilds the text from the slider's
// position, while the caller's variable is written only on the accept event. The handlers share
// one state struct, which is filled before the slider is created and tied to it at the end. Both
// public functions only pack their arguments for the common builder.
VK_MODULO("pnpanel (VORMIKA.DLL)")

/// The state of one trackbar panel, tied to its slider.
struct i_datos_panel_trackbar_t
{
    double valor_min;
    double valor_max;
    double incremento;
    // A step number, not a value. The slider is created on the address of this field, so the
    // struct must stay in place for as long as the slider exists.
    double posicion;
    // Used again each time the text is rebuilt, so it must stay valid as long as the panel does.
    uso_unidad_t* uso_unidad;
    TrackBar_t* trackbar;
    Componente_t* comp_texto_valor;
};

VK_TYPE_TAG(i_datos_panel_trackbar_t);

namespace {

/// A range is a whole number of steps when what is left over is below this.
constexpr double tolerancia_resto = 1e-5;
/// A value this close below the minimum counts as the minimum.
constexpr double tolerancia_minimo = 0.0001;
/// The value text is padded to this many characters, so that the slider
/// does not move while the text changes.
constexpr uint32_t ancho_texto_valor = 8;
// The slider moves by one position at a time; the real size of a step enters only in the
// conversions.
constexpr double paso_trackbar = 1.0;
constexpr double primera_posicion = 0.0;

constexpr uint32_t fila = 0;
constexpr uint32_t columna_titulo = 0;
constexpr uint32_t columna_trackbar = 1;
constexpr uint32_t columna_valor = 2;
constexpr uint32_t nivel_fondo_grupo = 0;
constexpr uint32_t reservado_fondo_grupo = 2;

struct Rango
{
    double primera;
    double ultima;
};

// Gives the first and last step number. From 0 to 10 in steps of 3 the quotient is 3.33 and the
// remainder 1, so the last position is 4 and the maximum stays reachable.
Rango pnpanel_rango_posiciones_trackbar(double minimo, double maximo, uint32_t incremento)
{
    double ultima = (maximo - minimo) / incremento;
    // Rounding up only past the tolerance keeps floating-point noise, such as 3.0000001 steps,
    // from adding a step.
    if (std::fmod(std::fabs(maximo - minimo), incremento) > tolerancia_resto)
        ultima = CEIL(ultima);
    return {primera_posicion, ultima};
}

// Turns a value into a step number between the first and last position. The range must come from
// the function above, called with the same limits and step.
double pnpanel_posicion_trackbar_de_valor(double primera, double ultima, double minimo, double valor,
                                          uint32_t incremento)
{
    // A value that is no number at all opens at the minimum as well.
    if (!(valor >= minimo - tolerancia_minimo))
        valor = minimo;
    // A value between two steps goes to the upper one: with minimum 0 and step 3, the value 4
    // gives 1.33 and so position 2, which reads back as 6. Values above the maximum stop at the
    // last position.
    const double posicion = CEIL(primera + (valor - minimo) / incremento);
    return posicion > ultima ? ultima : posicion;
}

// The way back from step to value. The cap matters for a shorter last step: from 0 to 10 by 3,
// position 4 would give 12 and is returned as 10.
double pnpanel_valor_trackbar_de_posicion(double primera, double posicion, double minimo, double maximo,
                                          double incremento)
{
    const double valor = minimo + (posicion - primera) * incremento;
    return valor > maximo ? maximo : valor;
}

// Reads the position from the slider itself and not from the state's copy, so the text and the
// accepted value both follow what the slider currently shows.
double valor_actual(i_datos_panel_trackbar_t* datos)
{
    double primera = 0, ultima = 0;
    trackbar_getRango(datos->trackbar, &primera, &ultima);
    return pnpanel_valor_trackbar_de_posicion(primera, trackbar_getValor(datos->trackbar), datos->valor_min,
                                              datos->valor_max, datos->incremento);
}

vk::OwnedWide pnpanel_texto_valor_trackbar(i_datos_panel_trackbar_t* datos)
{
    const vk::OwnedWide texto{qzudcuso_texto_con_unidades(datos->uso_unidad, valor_actual(datos))};
    return vk::OwnedWide{widestr_nousar_pad_cadena(texto, ancho_texto_valor, vk_modulo, __LINE__)};
}

// Writes the value of the current step, so a variable that held 4 between steps of 3 becomes 6 on
// accepting, even if the slider was not moved.
void receptor_aceptar(Evento_t*, i_datos_panel_trackbar_t* datos, double* valor)
{
    REQUIRE_NOT_NULL(datos);
    *valor = valor_actual(datos);
}

void receptor_cambio(Evento_t*, i_datos_panel_trackbar_t* datos)
{
    REQUIRE_NOT_NULL(datos);
    comp_setTexto_u(datos->comp_texto_valor, pnpanel_texto_valor_trackbar(datos));
}

// Enables or disables the slider and its text together; the position is kept, and accepting does
// not look at the check here.
void receptor_check(Evento_t*, Componente_t* comp_trackbar, i_datos_panel_trackbar_t* datos, Componente_t* check)
{
    REQUIRE_NOT_NULL(datos);
    const qzbool activo = comp_estaMarcado(check);
    comp_setActivo(comp_trackbar, activo);
    comp_setActivo(datos->comp_texto_valor, activo);
}

struct OpcionesTrackbar
{
    const char* nombre;
    const WCHAR* titulo;
    qzbool* dato_check; ///< null: a title in place of the check
    // This pointer is kept by the accept handler, so the variable must outlive the panel.
    double* valor;
    double minimo;
    double maximo;
    uint32_t incremento;
    uso_unidad_t* uso_unidad;
};

Panel_t* crea_panel_trackbar(const OpcionesTrackbar& o)
{
    const double* valor = o.valor;
    const uint32_t incremento = o.incremento;
    REQUIRE_NOT_NULL_OR(valor, nullptr);
    // The step divides in both conversions, so zero is refused here, before anything is created.
    REQUIRE_OR(incremento > 0, nullptr);
    Panel_t* panel = panel_creaConDisposicion(o.nombre, dispcaja_creaGrid(1, 3));
    const Rango rango = pnpanel_rango_posiciones_trackbar(o.minimo, o.maximo, o.incremento);
    auto* datos = vk::make<i_datos_panel_trackbar_t>();
    datos->valor_min = o.minimo;
    datos->valor_max = o.maximo;
    datos->incremento = o.incremento;
    datos->posicion = pnpanel_posicion_trackbar_de_valor(rango.primera, rango.ultima, o.minimo, *o.valor, o.incremento);
    datos->uso_unidad = o.uso_unidad;

    Componente_t* check = nullptr;
    if (o.dato_check == nullptr) {
        Panel_t* titulo = pnpanel_panel_edit_ali_izquierda(pnpanel_ed_titulo_u(o.titulo));
        panel_setEnGrid(panel, fila, columna_titulo,
                        pnpanel_encapsula_panel_alineado(titulo, pnpanel_alineacion::centro_izquierda));
    } else {
        // The check gets its own name, derived from the slider's; a null name leaves just the
        // prefix.
        const std::string nombre_check = std::string("check_") + (o.nombre != nullptr ? o.nombre : "");
        Panel_t* fila_check =
            pnpanel_panel_edit(pnpanel_ed_check_u(nombre_check.c_str(), o.titulo, o.dato_check, &check));
        panel_setEnGrid(panel, fila, columna_titulo,
                        pnpanel_encapsula_panel_alineado(fila_check, pnpanel_alineacion::centro_izquierda));
    }

    Componente_t* comp_trackbar =
        trackbar_creaHorizontal(o.nombre, &datos->posicion, primera_posicion, rango.ultima, paso_trackbar);
    // The state is not tied to a slider yet, so it is released by hand. The panel already holds
    // the title or check and is destroyed through its component.
    if (comp_trackbar == nullptr) {
        vk::destroy(&datos);
        Componente_t* comp_panel = panel_getComp(panel);
        comp_destruye(&comp_panel);
        REPORT_TEXT("(comp_trackbar) != NULL");
        return nullptr;
    }
    Panel_t* envoltorio = pnpanel_encapsula_pegado(comp_trackbar);
    panel_setMarco(envoltorio, pnpaleta_tamano(vk_tamano::margen_celdas));
    comp_setColorFondo(comp_trackbar,
                       pnpaleta_color_rgbe_tema_fondo_grupanel(envoltorio, nivel_fondo_grupo, reservado_fondo_grupo));
    // Must come before the value text is made, because that text reads the range and position
    // through this pointer.
    datos->trackbar = trackbar_getTrackBar(comp_trackbar);
    panel_setEnGrid(panel, fila, columna_trackbar, envoltorio);

    datos->comp_texto_valor = pnpanel_texto_negrita_u(pnpanel_texto_valor_trackbar(datos));
    panel_setEnGrid(panel, fila, columna_valor,
                    pnpanel_encapsula_comp_alineado(datos->comp_texto_valor, pnpanel_alineacion::centro_derecha));

    vk::on_event<receptor_aceptar>(comp_trackbar, vk_evento::aceptado, datos, o.valor);
    vk::on_event<receptor_cambio>(comp_trackbar, vk_evento::cambio_datos, datos);

    const uint16_t separacion = pnpaleta_tamano(vk_tamano::separacion_simple);
    panel_setColumnaDeTamanoFijo(panel, columna_titulo);
    panel_setColumnaDeTamanoFijo(panel, columna_valor);
    // Without a check the gaps go around the two outer columns and the panel stretches
    // horizontally; with one, the gaps go around the slider column.
    if (check == nullptr) {
        panel_setSeparacionColumna(panel, columna_titulo, separacion, separacion);
        panel_setSeparacionColumna(panel, columna_valor, separacion, separacion);
        panel_alinear(panel, vk_alinea::expandido_horizontal);
    } else {
        panel_setSeparacionColumna(panel, columna_trackbar, separacion, separacion);
        // Sets the opening state by hand, since the handler runs only when the check changes.
        const qzbool activo = *o.dato_check == CIERTO ? CIERTO : FALSO;
        comp_setActivo(comp_trackbar, activo);
        comp_setActivo(datos->comp_texto_valor, activo);
        vk::on_event<receptor_check>(check, vk_evento::cambio_datos, comp_trackbar, datos, check);
    }
    // Done last, once no path can fail any more; from here on the state belongs to the slider.
    vk::tie(comp_trackbar, datos);
    return panel;
}

} // namespace

Panel_t* pnpanel_panel_trackbar(const char* nombre, const WCHAR* titulo, double* valor, double minimo, double maximo,
                                uint32_t incremento, uso_unidad_t* uso_unidad)
{
    return crea_panel_trackbar({.nombre = nombre,
                                .titulo = titulo,
                                .dato_check = nullptr,
                                .valor = valor,
                                .minimo = minimo,
                                .maximo = maximo,
                                .incremento = incremento,
                                .uso_unidad = uso_unidad});
}

Panel_t* pnpanel_panel_trackbar_con_check_activacion(const char* nombre, const WCHAR* titulo, qzbool* dato_check,
                                                     double* valor, double minimo, double maximo, uint32_t incremento,
                                                     uso_unidad_t* uso_unidad)
{
    // The common builder takes a null check variable as a request for a plain title, so a null
    // must be stopped here.
    REQUIRE_NOT_NULL_OR(dato_check, nullptr);
    return crea_panel_trackbar({.nombre = nombre,
                                .titulo = titulo,
                                .dato_check = dato_check,
                                .valor = valor,
                                .minimo = minimo,
                                .maximo = maximo,
                                .incremento = incremento,
                                .uso_unidad = uso_unidad});
}
