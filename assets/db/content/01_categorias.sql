-- Categories: the seven nutrition categories with their two lower levels (products hang on the
-- third), the brands, and the recipe categories.

-- Nutrition categories.
INSERT INTO tbCategoria (cd_categoria, dc_categoria, cd_categoria_superior, fg_ativo, nm_imagem) VALUES
    (1710, 'Nutrição Enteral Padrão', NULL, 'S', NULL),
    (1720, 'Fórmulas Poliméricas', 1710, 'S', NULL),
    (1730, 'Normocalóricas', 1720, 'S', NULL),
    (1731, 'Hipercalóricas', 1720, 'S', NULL),
    (1721, 'Fórmulas com Fibras', 1710, 'S', NULL),
    (1732, 'Mix de Fibras Solúveis e Insolúveis', 1721, 'S', NULL);

INSERT INTO tbCategoria (cd_categoria, dc_categoria, cd_categoria_superior, fg_ativo, nm_imagem) VALUES
    (1711, 'Dietas Hiperproteicas', NULL, 'S', NULL),
    (1722, 'Terapia Intensiva', 1711, 'S', NULL),
    (1733, 'Alta Oferta Proteica', 1722, 'S', NULL),
    (1723, 'Cicatrização de Feridas', 1711, 'S', NULL),
    (1734, 'Com Arginina e Micronutrientes', 1723, 'S', NULL);

INSERT INTO tbCategoria (cd_categoria, dc_categoria, cd_categoria_superior, fg_ativo, nm_imagem) VALUES
    (1712, 'Controle Glicêmico', NULL, 'S', NULL),
    (1724, 'Diabetes e Hiperglicemia', 1712, 'S', NULL),
    (1735, 'Via Enteral por Sonda', 1724, 'S', NULL),
    (1736, 'Via Oral', 1724, 'S', NULL);

INSERT INTO tbCategoria (cd_categoria, dc_categoria, cd_categoria_superior, fg_ativo, nm_imagem) VALUES
    (1713, 'Suplementação Oral', NULL, 'S', NULL),
    (1725, 'Bebidas Prontas', 1713, 'S', NULL),
    (1737, 'Hipercalóricas', 1725, 'S', NULL),
    (1738, 'Hiperproteicas', 1725, 'S', NULL),
    (1739, 'Consistência Modificada', 1725, 'S', NULL);

INSERT INTO tbCategoria (cd_categoria, dc_categoria, cd_categoria_superior, fg_ativo, nm_imagem) VALUES
    (1716, 'Dietas Oligoméricas', NULL, 'S', NULL),
    (1726, 'Proteína Hidrolisada', 1716, 'S', NULL),
    (1740, 'Peptídeos do Soro do Leite', 1726, 'S', NULL),
    (1741, 'Com Alto Teor de TCM', 1726, 'S', NULL);

INSERT INTO tbCategoria (cd_categoria, dc_categoria, cd_categoria_superior, fg_ativo, nm_imagem) VALUES
    (1797, 'Situações Metabólicas Especiais', NULL, 'S', NULL),
    (1727, 'Doença Renal', 1797, 'S', NULL),
    (1742, 'Tratamento Conservador', 1727, 'S', NULL),
    (1743, 'Terapia Dialítica', 1727, 'S', NULL),
    (1728, 'Doença Pulmonar', 1797, 'S', NULL),
    (1744, 'Alto Teor de Lipídios', 1728, 'S', NULL);

INSERT INTO tbCategoria (cd_categoria, dc_categoria, cd_categoria_superior, fg_ativo, nm_imagem) VALUES
    (1812, 'Imunonutrição', NULL, 'S', NULL),
    (1729, 'Cirurgia e Trauma', 1812, 'S', NULL),
    (1745, 'Perioperatório', 1729, 'S', NULL),
    (1746, 'Trauma e Grande Queimado', 1729, 'S', NULL),
    (1750, 'Oncologia', 1812, 'S', NULL),
    (1747, 'Com EPA e DHA', 1750, 'S', NULL);

-- Brands of Vezozi Nutrição, linked to their products in 04_vinculos.sql. Nutrivez Clássico is a
-- discontinued line and is no longer offered.
INSERT INTO tbCategoria (cd_categoria, dc_categoria, cd_categoria_superior, fg_ativo, nm_imagem) VALUES
    (1900, 'Marcas Vezozi', NULL, 'S', NULL),
    (1901, 'Nutrivez', 1900, 'S', NULL),
    (1902, 'Densivez', 1900, 'S', NULL),
    (1903, 'Vezoprot', 1900, 'S', NULL),
    (1904, 'Glicovez', 1900, 'S', NULL),
    (1905, 'Renavez', 1900, 'S', NULL),
    (1906, 'Pepvez', 1900, 'S', NULL),
    (1907, 'Imunovez', 1900, 'S', NULL),
    (1908, 'Vitavez', 1900, 'S', NULL),
    (1909, 'Nutrivez Clássico', 1900, 'N', NULL);

-- Recipe categories; the picture names a file of images_site/receitas.
INSERT INTO tbCategoria (cd_categoria, dc_categoria, cd_categoria_superior, fg_ativo, nm_imagem) VALUES
    (1950, 'Receitas Vezozi', NULL, 'S', NULL),
    (1951, 'Alto Valor Calórico', 1950, 'S', 'receita_vitamina_banana_aveia.jpg'),
    (1952, 'Baixo Índice Glicêmico', 1950, 'S', 'receita_smoothie_morango_chia.jpg'),
    (1953, 'Enriquecidas com Proteína', 1950, 'S', 'receita_shake_cafe_cacau.jpg'),
    (1954, 'Textura Adaptada para Disfagia', 1950, 'S', 'receita_suco_manga_espessado.jpg'),
    (1955, 'Apoio ao Tratamento Oncológico', 1950, 'S', 'receita_picole_limao_hortela.jpg');
