#pragma once

// Everything that a feature and its objects are made of. See docs/architecture.md.

#include "com/collection.h"
#include "com/object.h"
#include "kw_common/frames/rf_test_messages.h"
#include "kw_common/objects/arguments.h"
#include "kw_common/objects/child_objects.h"
#include "kw_common/objects/object_map.h"
#include "kw_common/objects/properties.h"
#include "kw_common/objects/traced_collection.h"
#include "kw_common/product_api_feature.h"
#include "kw_common/rf/bands.h"
#include "kw_common/rf/fixed_point.h"
