/* For vrins only. The C library ends this enumeration with a comma, which C89 does not allow. */
#ifndef VR_IDTYPE_T_H
#define VR_IDTYPE_T_H

typedef enum { P_ALL, P_PID, P_PGID, P_PIDFD } idtype_t;

#endif
