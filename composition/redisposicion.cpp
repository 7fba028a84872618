// Redisposition blocks: many rows shown, hidden or resized for the price of
// one re-layout.
#include "composition/pnpanel_interno.h"
#include "support/check.h"
#include "support/memory.h"

#include "vormika/pnpanel.h"

#include "platform/velkit/componente.h"

using namespace vk::pnpanel;

VK_MODULO(vk_modulo_pnpanel)

pnpanel_redisp_t* vk::pnpanel::pnpanel_crea_redisp(Componente_t* comp)
{
    comp_bloquea_redisponer(CIERTO);
    auto* redisp = vk::make<pnpanel_redisp_t>();
    redisp->comp = comp;
    return redisp;
}

pnpanel_redisp_t* pnpanel_inicio_redisp(Componente_t* comp)
{
    return pnpanel_crea_redisp(comp);
}

// The toolkit's switch is one for the whole process, so a null token must not
// touch it: whoever opened the block in force will close it.
void pnpanel_fin_redisp(pnpanel_redisp_t** redisp)
{
    REQUIRE_NOT_NULL(redisp);
    if (*redisp == nullptr)
        return;
    comp_bloquea_redisponer(FALSO);
    if (comp_hay_que_redisponer_tras_desbloquear() == CIERTO)
        comp_redisponeDialogoComponente((*redisp)->comp, 0);
    vk::destroy(redisp);
}
