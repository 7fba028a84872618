// The record of a list with toolbar and what its files share.
#pragma once

#include "vormika/pnlstbt.h"

#include "support/memory.h"
#include "support/text.h"

#include <memory>

struct ArbolMenu_t;

/// One list with toolbar, tied to the list's component. The with-datum flag
/// picks the callbacks: CIERTO those taking the datum, anything else those
/// without.
struct pnlstbt_datos_t
{
    pnlstbt_datos_t() = default;
    pnlstbt_datos_t(const pnlstbt_datos_t&) = delete;
    pnlstbt_datos_t& operator=(const pnlstbt_datos_t&) = delete;
    ~pnlstbt_datos_t();

    Lista_t* lista = nullptr;
    Lista_t* lista_sincronizada = nullptr;
    vk::OwnedAnsi tipo_fila;
    pnlstbt_func_copiar_al_portapapeles_t fncptr_copiar_al_portapapeles = nullptr;
    pnlstbt_func_pegar_desde_portapapeles_t fncptr_pegar_desde_portapapeles = nullptr;
    pnlstbt_func_actualizar_desde_portapapeles_t fncptr_actualizar_desde_portapapeles = nullptr;
    Componente_t* boton_copiar_linea_actual = nullptr;
    Componente_t* boton_copiar_todo = nullptr;
    Componente_t* boton_pegar_a_continuacion = nullptr;
    Componente_t* boton_pegar_al_final = nullptr;
    Componente_t* boton_actualizar_a_continuacion = nullptr;
    void* datosParaBotones = nullptr;
    pnlstbt_rc_anadir_t rcAnadir = nullptr;
    pnlstbt_rc_anadir2_t rcAnadir2 = nullptr;
    pnlstbt_rc_comprueba_t rcQuitar = nullptr;
    pnlstbt_rc_comprueba_t rcVaciar = nullptr;
    pnlstbt_rc_comprueba_t rcCopiar = nullptr;
    pnlstbt_rc_editar_t rcEditar = nullptr;
    pnlstbt_rc_subir_t rcSubir = nullptr;
    pnlstbt_func_notifica_subir_bajar_t func_notifica_tras_accion_subir_bajar = nullptr;
    pnlstbt_libera_datos_t liberaDatosUsuario = nullptr;
    pnlstbt_rc_anadir_sin_t rc_anyadir_sin = nullptr;
    pnlstbt_rc_comprueba_sin_t rc_borrar_sin = nullptr;
    pnlstbt_rc_comprueba_sin_t rc_vaciar_sin = nullptr;
    pnlstbt_rc_comprueba_sin_t rc_copiar_sin = nullptr;
    pnlstbt_rc_editar_sin_t rc_editar_sin = nullptr;
    pnlstbt_rc_subir_sin_t rc_subir_sin = nullptr;
    qzbool con_dato = FALSO;

    /// Lives as long as the record: a handler that calls out keeps a weak
    /// view of it to learn whether the callback destroyed the list.
    std::shared_ptr<bool> vivo = std::make_shared<bool>(true);

    bool con_datos() const { return con_dato == CIERTO; }
};

VK_TYPE_TAG(pnlstbt_datos_t);

/// Everything the exports may hand the builder; what a variant does not
/// offer stays null or FALSO.
struct OpcionesLista
{
    const char* nombre = nullptr;
    Lista_t* lista = nullptr;
    const char* tipo_fila = nullptr;
    pnlstbt_func_copiar_al_portapapeles_t copiar = nullptr;
    pnlstbt_func_pegar_desde_portapapeles_t pegar = nullptr;
    pnlstbt_func_actualizar_desde_portapapeles_t actualizar = nullptr;
    pnlstbt_rc_anadir_sin_t rc_anyadir_sin = nullptr;
    pnlstbt_rc_anadir_t rcAnadir = nullptr;
    pnlstbt_rc_anadir2_t rcAnadir2 = nullptr;
    qzbool con_anadir = FALSO;
    pnlstbt_rc_comprueba_sin_t rc_borrar_sin = nullptr;
    pnlstbt_rc_comprueba_t rcQuitar = nullptr;
    qzbool con_borrar = FALSO;
    pnlstbt_rc_comprueba_sin_t rc_vaciar_sin = nullptr;
    pnlstbt_rc_comprueba_t rcVaciar = nullptr;
    qzbool con_vaciar = FALSO;
    pnlstbt_rc_comprueba_sin_t rc_copiar_sin = nullptr;
    pnlstbt_rc_comprueba_t rcCopiar = nullptr;
    qzbool con_copiar = FALSO;
    pnlstbt_rc_editar_sin_t rc_editar_sin = nullptr;
    pnlstbt_rc_editar_t rcEditar = nullptr;
    qzbool con_editar = FALSO;
    pnlstbt_rc_subir_sin_t rc_subir_sin = nullptr;
    pnlstbt_rc_subir_t rcSubir = nullptr;
    pnlstbt_func_notifica_subir_bajar_t notifica = nullptr;
    qzbool con_subir_bajar = FALSO;
    qzbool con_dato = FALSO;
    void* datos = nullptr;
    pnlstbt_libera_datos_t libera_datos = nullptr;
    Componente_t* botones_extra[6] = {};
    ArrPuntero array_botones = nullptr;
    ArbolMenu_t* menu = nullptr;
    qzbool linea = FALSO;
    qzbool activo = CIERTO;
    qzbool doble_click_edita = FALSO;
    qzbool con_textos = FALSO;
};

namespace vk::pnlstbt {
/// The one builder behind every export.
Panel_t* pnlstbt_crea_lista_botones(const OpcionesLista& opciones);

/// Adds the clipboard buttons the record's functions call for.
void anade_botones_portapapeles(pnlstbt_datos_t* datosLista, Componente_t* toolbar, uint32_t& num_botones);

// Action handlers of the standard buttons.
void receptor_foco(Evento_t* evento, Lista_t* lista);
void receptor_anadir(Evento_t* evento, pnlstbt_datos_t* datosLista);
void receptor_editar(Evento_t* evento, pnlstbt_datos_t* datosLista);
void receptor_comprueba_copiar(Evento_t* evento, pnlstbt_datos_t* datosLista);
void receptor_copiar(Evento_t* evento, pnlstbt_datos_t* datosLista);
void receptor_comprueba_borrar(Evento_t* evento, pnlstbt_datos_t* datosLista);
void receptor_borrar(Evento_t* evento, pnlstbt_datos_t* datosLista);
void receptor_comprueba_vaciar(Evento_t* evento, pnlstbt_datos_t* datosLista);
void receptor_vaciar(Evento_t* evento, pnlstbt_datos_t* datosLista);
void receptor_subir(Evento_t* evento, pnlstbt_datos_t* datosLista);
void receptor_bajar(Evento_t* evento, pnlstbt_datos_t* datosLista);

// Rows to and from clipboard text.
/// The fields of one line, split at every TAB; takes the line over.
ArrCADENA_u separa_campos_por_tabulador(WCHAR** linea_pp);
/// A new text: the fields with one TAB between two.
WCHAR* une_campos_con_tabulador(ArrCADENA_u campos);

// The ready-made clipboard functions of lists of one text per row.
ArrCADENA_u copia_cadena(void* fila);
void* pega_cadena(ArrCADENA_u campos);
void actualiza_cadena(ArrCADENA_u campos, void* fila);
ArrCADENA_u copia_cadena_u(void* fila);
void* pega_cadena_u(ArrCADENA_u campos);
void actualiza_cadena_u(ArrCADENA_u campos, void* fila);
} // namespace vk::pnlstbt
