#include "server/Connection.h"

#include <unistd.h>

Connection::~Connection() { ::close(socket); }
