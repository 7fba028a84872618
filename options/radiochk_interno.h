// The check-box group's records and rules, shared by its entry functions and
// its builders. Internal to the options folder.
#pragma once

#include "vormika/radiochk.h"

#include <string>
#include <vector>

namespace radiochk_tipo {
inline constexpr uint32_t sin_regla = 0;
inline constexpr uint32_t no_puede_quedar_vacio = 1;
inline constexpr uint32_t al_menos_uno_con_desactivacion = 2;
inline constexpr uint32_t al_menos_uno_sin_desactivacion = 3;
} // namespace radiochk_tipo

namespace radiochk_tipo_dialogo {
inline constexpr uint32_t fallo = 0;
inline constexpr uint32_t aviso = 1;
} // namespace radiochk_tipo_dialogo

namespace radiochk_tipo_boton {
inline constexpr uint32_t check = 0;
inline constexpr uint32_t linea = 1;
} // namespace radiochk_tipo_boton

struct radiochk_boton_t
{
    uint32_t tipo = radiochk_tipo_boton::check;
    std::string nombre;
    qzbool* variable = nullptr;
    /// Until a builder hands it to a static icon; then the panel's.
    Imagen_t* icono = nullptr;
    Componente_t* check = nullptr;
    qzbool sensible = CIERTO;
    Panel_t* panel_asociado = nullptr;
    qzbool activo = CIERTO;
    qzbool cuenta = CIERTO;
    uint32_t fila_en_panel_grid = VK_NINGUNO;
    uint32_t columna_en_panel_grid = VK_NINGUNO;

    bool es_check() const { return tipo == radiochk_tipo_boton::check; }
};

struct radiochk_t
{
    uint32_t tipo = radiochk_tipo::sin_regla;
    std::vector<radiochk_boton_t> botones;
    qzbool pegado = FALSO;
    qzbool asociados_debajo = FALSO;
    uint32_t tipo_dialogo = radiochk_tipo_dialogo::fallo;
};

namespace vk::radiochk {
/// Disables the only ticked counted box of a kind-2 group and enables the
/// others; reports a kind it does not know.
void aplica_regla_activacion(radiochk_t* grupo);
/// The group's can-finish check: shows the rule's message and answers 0 when
/// no counted box is ticked.
qzbool se_puede_finalizar(Panel_t* panel, radiochk_t* grupo);
/// What every builder does once the layout stands: the activation rule on
/// every change of a box, the finish check and the group tied to the panel.
void termina_panel(radiochk_t* grupo, Panel_t* exterior);
/// Aligns through the group's stuck flag.
void alinea(const radiochk_t* grupo, Panel_t* panel, uint32_t codigo);
} // namespace vk::radiochk
