// The environment's units configuration.
#include "platform/qzudconf.h"

#include "host/base/interno.h"
#include "support/check.h"

VK_MODULO("qzudcfgent")

namespace {

qzudcfgent_t* global = nullptr;

} // namespace

struct qzudcfgent_t
{
    uso_unidad_t* longitud = nullptr;
};

qzudcfgent_t* qzudcfgent_crea(uso_unidad_t* longitud)
{
    REQUIRE_OR(longitud != nullptr, nullptr);
    return vk_host::crea<qzudcfgent_t>(longitud);
}

void qzudcfgent_destruye(qzudcfgent_t** conf)
{
    if (conf == nullptr || *conf == nullptr)
        return;
    REQUIRE(*conf != global);
    qzudcuso_destruye(&(*conf)->longitud);
    vk_host::destruye(conf);
}

void qzudcfgent_set_conf_global_uds_entorno(qzudcfgent_t* conf)
{
    global = conf;
}

qzbool qzudcfgent_hay_unidades_globales_entorno()
{
    return global != nullptr ? CIERTO : FALSO;
}

qzudcfgent_t* qzudcfgent_get_conf_global_uds_entorno()
{
    return global;
}

uso_unidad_t* qzudcfgent_ud_longitud(qzudcfgent_t* conf)
{
    return conf != nullptr ? conf->longitud : nullptr;
}
