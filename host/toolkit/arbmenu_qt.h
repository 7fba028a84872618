// Menu nodes inside the toolkit. Internal to host/toolkit.
#pragma once

#include "platform/velkit/arbmenu.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct Receptor_t;

struct ArbolMenu_t
{
    ArbolMenu_t() = default;
    ~ArbolMenu_t();
    ArbolMenu_t(const ArbolMenu_t&) = delete;
    ArbolMenu_t& operator=(const ArbolMenu_t&) = delete;

    std::string nombre;
    std::u16string texto, tooltip, ayuda;
    Imagen_t* icono = nullptr;
    bool activo = true;
    bool pulsado = false;
    bool conmutable = false;
    /// A separator line between entries; it has no text and runs nothing.
    bool separador = false;
    /// The side of the ribbon-look buttons of toolbars following this menu;
    /// 0 for the toolbar's own look.
    int lado_ribbon = 0;

    int referencias = 1;
    bool flotante = true;
    std::vector<ArbolMenu_t*> opciones;
    std::vector<ArbolMenu_t*> padres;
    std::vector<std::unique_ptr<Receptor_t>> receptores;

    /// Who follows the node: called with true on a change in it or below it,
    /// with false when it is going away.
    struct Observador
    {
        const void* quien;
        std::function<void(bool)> avisa;
    };
    std::vector<Observador> observadores;

    void cambia();
};

/// Runs an entry as picking it does: nothing while disabled; a toggle flips
/// first; the receivers see `origen` as the event's component.
void vk_arbmenu_ejecuta(ArbolMenu_t* nodo, Componente_t* origen);
void vk_arbmenu_observa(ArbolMenu_t* nodo, const void* quien, std::function<void(bool)> avisa);
void vk_arbmenu_olvida(ArbolMenu_t* nodo, const void* quien);
