#include "product/RPProductDetaiBaseTableViewCell.h"
