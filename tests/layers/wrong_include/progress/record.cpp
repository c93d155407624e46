// The mistake: an include in angle brackets that reaches up to the controller.
#include <flow/controller.h>
#include <vector>
