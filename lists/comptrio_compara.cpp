// Two levels of the three-level data panel compared side by side (or one
// above the other), with the buttons that copy one over the other.
#include "lists/comptrio_interno.h"

#include "resources/icons.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/message.h"
#include "support/text.h"

#include "platform/qzarmsgs.h"
#include "platform/velkit.h"

VK_MODULO("comptrio (VORMIKA.DLL)")

namespace vk::comptrio {

namespace {

VK_MESSAGE(msg_comptrio_copia_partes, "comptrio.msg", 504, 47097,
           {.es = u"Copia todos los datos de la parte %s y sustituye todos los de la parte %s.",
            .en = u"Copies all the data in part %s and substitutes all those in part %s."})
VK_MESSAGE(msg_comptrio_parte_superior, "comptrio.msg", 534, 47098, {.es = u"superior", .en = u"top"})
VK_MESSAGE(msg_comptrio_parte_inferior, "comptrio.msg", 558, 47099, {.es = u"inferior", .en = u"bottom"})
VK_MESSAGE(msg_comptrio_parte_derecha, "comptrio.msg", 582, 47100, {.es = u"derecha", .en = u"right"})
VK_MESSAGE(msg_comptrio_parte_izquierda, "comptrio.msg", 606, 47101, {.es = u"izquierda", .en = u"left"})

Nivel otro(Nivel nivel)
{
    return nivel == Nivel::usuario ? Nivel::obra : Nivel::usuario;
}

/// Puts the edit panel of a level's copy in the side's layered panel, in
/// place of the one it held (closed by the caller).
void pon_panel_de_nivel(Panel_t* contder, datos_panel_t* datos_panel, Nivel nivel)
{
    if (Panel_t* panel = panel_de_nivel(datos_panel, nivel))
        panel_anadePanel(contder, panel);
}

/// Replaces a level's copy by a copy of `fuente`, and its panel by one over
/// the new copy. Nothing asks the user first.
void sustituye(Panel_t* contder, datos_panel_t* datos_panel, Nivel nivel, const void* fuente)
{
    if (dispcapa_numeroDeCapas(contder) > 0)
        dispcapa_cerrarSinAceptar(contder, 0);
    void** copia = copia_de(datos_panel, nivel);
    if (*copia != nullptr)
        datos_panel->fncptr_destruye(copia);
    *copia = datos_panel->fncptr_copia(fuente);
    pon_panel_de_nivel(contder, datos_panel, nivel);
}

void comptrio_copia_programa(Evento_t*, Panel_t* contder, datos_panel_t* datos_panel, Nivel nivel)
{
    REQUIRE_NOT_NULL(datos_panel);
    REQUIRE_NOT_NULL(datos_panel->datos_programa_edicion);
    sustituye(contder, datos_panel, nivel, datos_panel->datos_programa_edicion);
}

void comptrio_copia_nivel(Evento_t*, Panel_t* origen, Panel_t* destino, datos_panel_t* datos_panel, Nivel nivel)
{
    REQUIRE_NOT_NULL(datos_panel);
    // The source's edits must be acceptable, and are taken into its copy,
    // before they go over the other level.
    if (comp_seAceptaDatosComponenteParaCerrar(panel_getComp(origen)) != CIERTO)
        return;
    sustituye(destino, datos_panel, otro(nivel), *copia_de(datos_panel, nivel));
}

/// A side whose content is replaced when the other side is copied over it.
Panel_t* lado_editable(datos_panel_t* datos_panel, Nivel nivel)
{
    Panel_t* contder = panel_creaConDisposicion("contder", dispcapa_creaDisposicionEnCapas());
    pon_panel_de_nivel(contder, datos_panel, nivel);
    return contder;
}

Imagen_t* icono(vk_func_icono_t builder, const char* nombre)
{
    return imagen_nousar_carga_recurso(builder, 0, vk_modulo, nombre);
}

/// "Copies all the data in part <origen> and substitutes all those in part
/// <destino>."
vk::OwnedWide ayuda_copia(vk_func_mensaje_t origen, vk_func_mensaje_t destino)
{
    return vk::formatted(nousar_msglocal_original_u(msg_comptrio_copia_partes), nousar_msglocal_original_u(origen),
                         nousar_msglocal_original_u(destino));
}

} // namespace

Panel_t* panel_comparacion(datos_panel_t* datos_panel, comptrio_modo_t m)
{
    const bool apilado = datos_panel->orientacion == comptrio_orientacion::apilado;
    Panel_t* compara =
        panel_creaConDisposicion("compara", apilado ? dispporc_creaCajaVertical() : dispporc_creaCajaHorizontal());
    Panel_t* btncopy =
        panel_creaConDisposicion("btncopy", apilado ? dispcaja_creaCajaHorizontal() : dispcaja_creaCajaVertical());
    panel_alinearPegado(btncopy, apilado ? vk_alinea::centro_horizontal : vk_alinea::centro_vertical);

    Panel_t* primero = nullptr;
    Panel_t* segundo = nullptr;
    if (m == modo::usuario_obra) {
        primero = lado_editable(datos_panel, Nivel::usuario);
        segundo = lado_editable(datos_panel, Nivel::obra);
        const auto copia = [&](const char* nombre, vk_func_icono_t builder, const char* recurso, Nivel desde,
                               vk_func_mensaje_t parte_origen, vk_func_mensaje_t parte_destino) {
            Panel_t* origen = desde == Nivel::usuario ? primero : segundo;
            Panel_t* destino = desde == Nivel::usuario ? segundo : primero;
            boton_icono(btncopy, nombre, icono(builder, recurso),
                        vk::action_receiver<comptrio_copia_nivel>(origen, destino, datos_panel, desde), FALSO, nullptr,
                        ayuda_copia(parte_origen, parte_destino));
        };
        if (apilado) {
            copia("abajo", icono_recurso_f_abajo, "f_abajo", Nivel::usuario, msg_comptrio_parte_superior,
                  msg_comptrio_parte_inferior);
            copia("arriba", icono_recurso_f_arriba, "f_arriba", Nivel::obra, msg_comptrio_parte_inferior,
                  msg_comptrio_parte_superior);
        } else {
            copia("sig", icono_recurso_f_sig, "f_sig", Nivel::usuario, msg_comptrio_parte_izquierda,
                  msg_comptrio_parte_derecha);
            copia("ant", icono_recurso_f_ant, "f_ant", Nivel::obra, msg_comptrio_parte_derecha,
                  msg_comptrio_parte_izquierda);
        }
    } else {
        const Nivel nivel = m == modo::programa_usuario ? Nivel::usuario : Nivel::obra;
        primero = panel_consulta(datos_panel, datos_panel->datos_programa_edicion, titulo_programa());
        segundo = lado_editable(datos_panel, nivel);
        boton_icono(btncopy, "arriba",
                    apilado ? icono(icono_recurso_f_abajo, "f_abajo") : icono(icono_recurso_f_sig, "f_sig"),
                    vk::action_receiver<comptrio_copia_programa>(segundo, datos_panel, nivel), FALSO, nullptr, nullptr);
    }
    panel_setEnProp(compara, primero, 0.5);
    panel_anadePanelMovil_externo(compara, btncopy);
    panel_setEnProp(compara, segundo, 0.5);
    return compara;
}

} // namespace vk::comptrio
