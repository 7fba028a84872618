// The group navigation record, shared by its options and its panels.
// Internal to the options folder.
#pragma once

#include "vormika/mncamgru.h"

#include "support/memory.h"

struct CajaSeleccion_t;

struct mncamgru_t
{
    uint32_t num_grupos = 0;
    uint32_t indice_grupo_actual = 0;
    vk::OwnedTexts titulos_grupos_opcional;
    mncamgru_func_se_cambia_de_grupo_t func_se_cambia_de_grupo = nullptr;
    mncamgru_func_se_selecciona_otro_grupo_t func_se_selecciona_otro_grupo = nullptr;
    void* dato = nullptr;
    void* dato_seleccion = nullptr;
    /// The up/down form, whose selection is off with one group or none.
    qzbool con_botones_apuntando_arriba_abajo = FALSO;
    qzbool destruir_menu = CIERTO;
    ArbolMenu_t* menu = nullptr;
    ArbolMenu_t* boton_principio = nullptr;
    ArbolMenu_t* boton_anterior = nullptr;
    ArbolMenu_t* boton_seleccion = nullptr;
    CajaSeleccion_t* cajasel_grupo = nullptr;
    ArbolMenu_t* boton_siguiente = nullptr;
    ArbolMenu_t* boton_final = nullptr;
    qzbool con_ancho_minimo_titulos_grupos = FALSO;
    uint16_t ancho_minimo_titulos_grupos = 0;
    /// A menu of the record's own holding a reference to every option, so
    /// that the options outlive a menu the caller destroys first.
    ArbolMenu_t* opciones_retenidas = nullptr;
};

/// Actions of the numbered options and of the title drop-down.
namespace mncamgru_accion {
inline constexpr uint32_t principio = 0;
inline constexpr uint32_t anterior = 1;
inline constexpr uint32_t siguiente = 2;
inline constexpr uint32_t final = 3;
inline constexpr uint32_t desplegable = 4;
} // namespace mncamgru_accion

namespace vk::mncamgru {
/// Enables and disables the options for the current group and puts the
/// title drop-down on it.
void refresca(mncamgru_t* datos_cambio_grupo);
/// The receiver of the numbered options and of the drop-down.
void receptor_accion(Evento_t* evento, mncamgru_t* datos_cambio_grupo, uint32_t accion);
} // namespace vk::mncamgru
