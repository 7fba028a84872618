// The clear-list button: a toolbar button that empties a list after asking.
#include "vormika/btaccnlst.h"

#include "resources/icons.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/message.h"

#include "platform/qzarmsgs.h"
#include "platform/velkit.h"

VK_MODULO("btaccnlst (VORMIKA.DLL)")

namespace {

VK_MESSAGE(msg_btaccnlst_eliminar_todos, "btaccnlst.msg", 4, 224502,
           {.es = u"Eliminar todos los elementos de la lista", .en = u"Eliminate all the elements of the list"})
VK_MESSAGE(msg_btaccnlst_pregunta, "btaccnlst.msg", 35, 224503,
           {.es = u"¿Desea eliminar todos los elementos de la lista?",
            .en = u"Do you wish to eliminate all the elements of the list?"})

void receptor_eliminar_todos(Evento_t* evento, Lista_t* lista)
{
    if (dlgavis_preguntar_u(dialogo_getDialogoAccion(evento), nousar_msglocal_original_u(msg_btaccnlst_pregunta)) == 1)
        lista_filaBorrarTodas(lista);
}

} // namespace

Componente_t* btaccnlst_boton_toolbar_eliminar_todos_elementos_lista(const char* nombre, Lista_t* lista)
{
    const WCHAR* texto = nousar_msglocal_original_u(msg_btaccnlst_eliminar_todos);
    return tbboton_creaEx_u(nombre, imagen_nousar_carga_recurso(icono_recurso_papele16, 0, vk_modulo, "papele16"),
                            texto, texto, vk::action_receiver<receptor_eliminar_todos>(lista), 0);
}
