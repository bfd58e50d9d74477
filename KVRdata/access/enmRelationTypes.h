#pragma once
// Attribute bits of a relation, equal to the engine's relation attributes.
enum enmRelationTypes : int {
    kvrdbRelationUnique = 1,
    kvrdbRelationDontEnforce = 2,
    kvrdbRelationInherited = 4,
    kvrdbRelationUpdateCascade = 256,
    kvrdbRelationDeleteCascade = 4096,
    kvrddbRelationLeft = 16777216,
    kvrdbRelationRight = 33554432,
};
